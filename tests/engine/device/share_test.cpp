/*
 * Captures the screen to PNG files, between frames and from inside one, and checks the pictures
 * and what the desktop is asked to open. A driver runs the engine with a small screen of 90 x 160.
 */
#include "engine/device/share.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/overlay.h"
#include "lab/driver.h"
#include "support/log_watch.h"

namespace hx {
namespace {

// Asks for a picture in its frame step, and covers the screen with diagnostic text only at the frame's end.
struct Photographer : Component {
    explicit Photographer(std::filesystem::path file) : file(std::move(file)) {}

    void OnFrame() override { CaptureScreen(file); }
    void OnFrameEnd() override {
        Overlay::Text({{0, 0}, {90, 160}}, std::string(40, '#'), {.size = 12, .fill = {1, 0, 0, 1}});
    }

    std::filesystem::path file;
};

TEST(Share, TheDesktopIsOfferedTheCapturedPicture) {
    LogWatch log;
    const lab::Driver driver({.size = {90, 160}, .start = [](Engine&) {}});
    const std::filesystem::path file = driver.engine().setup.dataDir / "shot.png";
    CaptureScreen(file);
    EXPECT_EQ(Bitmap::ReadPng(file).size, glm::ivec2(90, 160));

    Share("text", "https://example.org", file);
    // The desktop gets the picture's path alone, without the text or the link.
    EXPECT_THAT(driver.opened(), testing::ElementsAre(file.string()));

    // The path treats the picture as a folder, so writing must fail, and that shows as a logged
    // error.
    CaptureScreen(file / "below a file.png");
    EXPECT_EQ(log.TakeErrors("cannot write"), 1);
}

TEST(Share, APictureTakenDuringAFrameHoldsAllThatTheFrameDraws) {
    lab::Driver driver({.size = {90, 160}, .start = [](Engine&) {}});
    const std::filesystem::path file = driver.engine().setup.dataDir / "shot.png";
    driver.engine().scene.Create("Photographer").Add<Photographer>(file);
    driver.Step();

    const Bitmap picture = Bitmap::ReadPng(file);
    // The scene is otherwise of one colour. A picture taken at the moment of the call would miss
    // the text that is drawn at the frame's end, and all its pixels would equal the first.
    EXPECT_TRUE(std::ranges::any_of(picture.pixels, [&](uint32_t pixel) { return pixel != picture.pixels.front(); }));
}

}  // namespace
}  // namespace hx
