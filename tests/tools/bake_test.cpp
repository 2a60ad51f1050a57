/*
 * Runs the baking program on small source folders and examines the index, pictures and messages it
 * leaves. Each test has a temporary folder of its own, with sources in "in", results in "out" and
 * a cache that lasts over several runs of the same test. Write and WriteSheet lay down sources,
 * Run bakes them, and Index and FileOf lead to the results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/device/installation.h"
#include "engine/draw/bitmap.h"
#include "temporary_folder.h"

namespace hx {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Bake : public testing::Test {
protected:
    void Write(const fs::path& name, const std::string& text) const {
        // The stream does not create folders, so nested names such as parts/inks.svg need this
        // first.
        fs::create_directories((folder / "in" / name).parent_path());
        std::ofstream(folder / "in" / name) << text;
    }

    void WriteSheet(const fs::path& name, const std::string& attributes, const std::string& body) const {
        Write(name, "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>");
    }

    // Returns the complaint, or nothing when the baking has succeeded.
    std::string Run(const std::string& kind) const {
        // Changing into the folder keeps the paths relative, so complaints read "in/b.svg"
        // wherever the folder lies.
        const std::string command = fmt::format("cd '{}' && '{}/hexfable-bake' {} in -o out --cache cache 2>errors",
                                                folder.path().string(), ProgramFolder().string(), kind);
        if (std::system(command.c_str()) == 0) return "";
        std::ifstream errors(folder / "errors");
        // The prefix keeps a failure without any message from looking like success.
        return "failed: " + std::string(std::istreambuf_iterator<char>(errors), {});
    }

    nlohmann::json Index() const { return nlohmann::json::parse(std::ifstream(folder / "out/index.json")); }
    fs::path FileOf(const nlohmann::json& entry) const { return folder / "out" / entry["file"].get<std::string>(); }

    TemporaryFolder folder;
};

TEST_F(Bake, SheetsShareAnAtlasAndAChangedPartBakesOnlyItsUsersAgain) {
    // The tail of a group whose opening and name each sheet puts in front.
    const std::string square = "' data-size='10 6'><rect class='ink' x='-5' y='-3' width='10' height='6'/></g>";
    WriteSheet("parts/inks.svg", "", "<style>.ink{fill:#f00}</style>");
    WriteSheet("deep/a.svg", "data-atlas='small' data-parts='inks'", "<g id='a" + square);
    WriteSheet("b.svg", "data-atlas='small'", "<g id='b" + square);
    WriteSheet("c.svg", "data-scale='1'", "<g id='c" + square);
    ASSERT_EQ(Run("art"), "");

    const nlohmann::json before = Index();
    // a and b share the page of atlas "small", and c, without an atlas, gets one of its own. The
    // atlas comes first because its pictures are taller, 12 pixels against 6.
    ASSERT_EQ(before.size(), 2U);
    const auto [x, y, width, height] = before[0]["pictures"]["a"]["area"].get<std::array<int, 4>>();
    EXPECT_EQ(glm::ivec2(width, height), glm::ivec2(20, 12));
    // This pixel lies outside the picture but within the margin around it, so it must still be
    // red.
    EXPECT_EQ(Bitmap::ReadPng(FileOf(before[0])).At(x + width + 2, y + height + 2), 0xffff0000)
        << "the edge is repeated";
    EXPECT_EQ(Bitmap::ReadPng(FileOf(before[1])).size, glm::ivec2(10, 6));

    const auto untouchedSince = fs::last_write_time(FileOf(before[1]));
    // Only a uses the inks. Its atlas gets a new file name and the old file goes, while the page
    // of c is not even written again.
    WriteSheet("parts/inks.svg", "", "<style>.ink{fill:#00f}</style>");
    ASSERT_EQ(Run("art"), "");
    EXPECT_EQ(Bitmap::ReadPng(FileOf(Index()[0])).At(x, y), 0xff0000ff);
    EXPECT_FALSE(fs::exists(FileOf(before[0])));
    EXPECT_EQ(fs::last_write_time(FileOf(before[1])), untouchedSince);
}

TEST_F(Bake, ABrokenSheetIsNamedWithItsLine) {
    WriteSheet("a.svg", "", "<g id='taken' data-size='4 4'/>");
    // Each case overwrites b.svg, while a.svg stays to hold the name "taken". In the slice case
    // the borders 3 + 3 exceed the 4 pixels available.
    const std::array<std::string, 3> cases[] = {
        {"", "<g></h>", "in/b.svg:2: Opening and ending tag mismatch"},
        {"", "<g id='taken' data-size='4 4'/>", "in/b.svg:2: the name \"taken\" is already taken at in/a.svg:2"},
        {"", "<g id='b' data-size='4'/>", "in/b.svg:2: data-size"},
        {"", "<g id='b' data-size='4 4' data-slice='3 0 3 0'/>", "borders of \"b\" overlap"},
        {"", "<g id='b' data-size='4 4'><path id='b'/></g>", "has the id \"b\""},
        {"data-parts='lost'", "", "in/b.svg:1: there is no parts/lost.svg"},
    };
    for (const auto& [attributes, body, complaint] : cases) {
        WriteSheet("b.svg", attributes, body);
        EXPECT_THAT(Run("art"), HasSubstr(complaint));
    }
}

TEST_F(Bake, MusicIsExactlyAsLongAsItsScoreAndAnEffectStartsAtOnce) {
    Write("tunes.abc",
          "X:1\nT:march\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%bake music\nCDEF|[Q:1/4=240]GAzz|\n\n"
          "X:2\nT:遅い音\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n%%MIDI program 115\nz4|c/4z3|\n");
    ASSERT_EQ(Run("sound"), "");
    // Four beats at 120 last 2 s and four at 240 last 1 s. The closing rests count, so the march
    // is 3 s long.
    EXPECT_NEAR(Index()["march"]["seconds"], 3.0, 0.001);
    // The opening bar of rest alone would last 4 s at 60 beats a minute, so staying under 2 s
    // means that the silence was cut.
    EXPECT_LT(Index()["遅い音"]["seconds"], 2.0);

    Write("tunes.abc", "X:1\nT:rest\nK:C\nz4|\n");
    EXPECT_THAT(Run("sound"), HasSubstr("in/tunes.abc:1: cannot bake \"rest\": nothing is heard"));
}

}  // namespace
}  // namespace hx
