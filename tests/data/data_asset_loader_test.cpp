/*
 * Checks that the loader refuses faulty asset files with a message naming the file and the place
 * of the fault. ComplaintAbout builds a temporary asset folder, puts one file into it, starts an
 * engine on it and returns the error text, which is empty when loading succeeds.
 */
#include "data/data_asset_loader.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/device/installation.h"
#include "engine/json/json.h"
#include "support/engine_test.h"

namespace hx {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Loads the shipped files with one more, or one replaced, and gives the complaint.
std::string ComplaintAbout(const std::string& file, const std::string& text) {
    const fs::path folder = fs::temp_directory_path() / ("hexfable-" + SerializableGuid::New().v);
    fs::create_directory(folder);
    // Art and sound are linked to spare a copy. The other three folders are copied because the
    // test writes into them, and writing through a link would change the shipped files.
    for (const char* name : {"art", "sound"}) fs::create_directory_symlink(AssetFolder() / name, folder / name);
    for (const char* name : {"data", "levels", "text"}) {
        fs::copy(AssetFolder() / name, folder / name, fs::copy_options::recursive);
    }
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // engine reads it.
    std::ofstream(folder / file) << text;

    std::string complaint;
    try {
        // The engine lives inside the try block and is gone before the folder is removed.
        const Engine engine({.assetDir = folder});
        DataAssetLoader::Instance();
    } catch (const JsonError& failure) {
        complaint = failure.what();
    }
    fs::remove_all(folder);
    return complaint;
}

TEST(DataAssetLoader, ABrokenLevelIsRefusedByName) {
    const std::string sound =
        R"({"levelId":99999,"guid":"01234567-89ab-cdef-0123-456789abcdef","levelName":"x","levelGroup":"x",)"
        R"("norma":{"vanishs":[{"target":"Block_Red","num":1}]},)"
        R"("map":{"typeStr":"Full","mapLines":["r","","","","","","","",""]}})";
    // The unbroken level has to load first; otherwise the complaints below could come from
    // something other than the planted fault.
    EXPECT_EQ(ComplaintAbout("levels/zz.json", sound), "");

    const std::tuple<std::string, const char*, const char*> faults[] = {
        {"\"r\",", "", "map: expected 9 rows, not 8"},
        {"\"r\"", "\"[__r\"", "ends inside a bracket"},
        {"Full", "Round", "map.typeStr: expected one of Full, Normal, Corners"},
        {"Block_Red", "Block_Pink", "norma.vanishs[0]: expected a goal target"},
        {"99999", "1000", "levelId: levels/"},
    };
    for (const auto& [good, bad, complaint] : faults) {
        // Swaps the first match in a fresh copy, so one fault is tested at a time. If a pattern no
        // longer occurs in the level, replace throws instead of testing an unbroken file.
        const std::string text = std::string(sound).replace(sound.find(good), good.size(), bad);
        EXPECT_THAT(ComplaintAbout("levels/zz.json", text), AllOf(HasSubstr("levels/zz.json: "), HasSubstr(complaint)));
    }
}

TEST(DataAssetLoader, AReferenceToNothingIsRefused) {
    EXPECT_EQ(ComplaintAbout("data/general.json", R"({"InitialUnits":["Nobody"]})"),
              "data/general.json: InitialUnits: there is no \"Nobody\"");
    EXPECT_THAT(ComplaintAbout("text/zz.json", R"({"ui.Half":{"en":"Half"}})"),
                HasSubstr("ui.Half: expected the field \"ja\""));

    std::ifstream shipped(AssetFolder() / "data/achievements.json");
    std::string achievements{std::istreambuf_iterator<char>(shipped), {}};
    // 6 is the length of "Neko" with its two quotes. The expected message points at entry [0], so
    // this relies on the first shipped achievement being the one that rewards that unit.
    achievements.replace(achievements.find("\"Neko\""), 6, "\"Nobody\"");
    EXPECT_EQ(ComplaintAbout("data/achievements.json", achievements),
              "data/achievements.json: [0].reward.targetUnit: there is no \"Nobody\"");
}

}  // namespace
}  // namespace hx
