#include <fstream>
#include <regex>

#include "engine/device/installation.h"
#include "engine/draw/picture.h"
#include "framework/audio_manager.h"
#include "lab/level_draft.h"
#include "lab/stage_driver.h"
#include "support/engine_test.h"

namespace hx {
namespace {

namespace fs = std::filesystem;

// The data beside the programs is a link into the source tree.
fs::path SourceTree() { return fs::canonical(AssetFolder() / "data").parent_path().parent_path(); }

// Every quoted name of the form "family_member" in the files below these folders, with one of the files that has it.
std::map<std::string, std::string> QuotedNames(std::initializer_list<const char*> folders) {
    const std::regex form(R"([a-z]+_[a-z0-9_.]*[a-z0-9])");
    std::map<std::string, std::string> names;
    for (const char* folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(SourceTree() / folder)) {
            // The keys of chapters look like names of pictures, and their pictures are checked as they are loaded.
            const bool isSkipped = entry.path().extension() == ".md" || entry.path().filename() == "chapters.json";
            if (isSkipped || !entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            for (std::string piece; std::getline(file, piece, '"');) {
                if (piece.size() < 60 && std::regex_match(piece, form)) names[piece] = entry.path().filename();
            }
        }
    }
    return names;
}

// This reaches the names in code that no test runs. A name counts as a picture's or a sound's by its first word.
TEST(NamedAssets, EveryPictureAndSoundThatTheCodeOrTheDataQuotesIsBaked) {
    const auto names = QuotedNames({"src", "assets/data"});
    std::set<std::string> families;
    const auto familyOf = [](const std::string& name) { return name.substr(0, name.find('_')); };
    const auto isBaked = [](const std::string& name) { return Picture::Find(name) || AudioClip{name}.Exists(); };
    for (const auto& [name, file] : names) {
        if (isBaked(name)) families.insert(familyOf(name));
    }
    ASSERT_GT(families.size(), 10U);
    for (const auto& [name, file] : names) {
        EXPECT_TRUE(isBaked(name) || !families.contains(familyOf(name))) << name << " in " << file;
    }
}

TEST(NamedAssets, EverySoundOfTheGameHasAClip) {
    const auto clips = AudioManager::BakedClips();
    for (const Sound sound : EnumValues<Sound>()) EXPECT_TRUE(clips.contains(sound)) << EnumName(sound);
}

TEST(NamedAssets, TheDataNamesNothingThatIsMissingAndEveryTemplateCanBeBuilt) {
    const LogWatch log(Log::Level::Warning);
    lab::StageDriver driver(lab::Driver::Options{});
    driver.StartLevel(driver.AddLevel(lab::LevelDraft{.rows = std::vector<std::string>(9, "rrrgggbbb")}.ToJson()));
    for (const auto& [name, build] : driver.engine().templates.All()) Spawn({name}).DestroyNow();
    for (const char* complaint : {"here is no sound", "here is no template"}) EXPECT_EQ(log.Count(complaint), 0);
}

}  // namespace
}  // namespace hx
