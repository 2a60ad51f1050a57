#include "engine/device/share.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lab/driver.h"
#include "support/log_watch.h"

namespace hx {

TEST(Share, TheDesktopIsOfferedTheCapturedPicture) {
    LogWatch log;
    const lab::Driver driver({.size = {90, 160}, .start = [](Engine&) {}});
    const std::filesystem::path file = driver.engine().setup.dataDir / "shot.png";
    CaptureScreen(file);
    EXPECT_EQ(Bitmap::ReadPng(file).size, glm::ivec2(90, 160));

    Share("text", "https://example.org", file);
    EXPECT_THAT(driver.opened(), testing::ElementsAre(file.string()));

    CaptureScreen(file / "below a file.png");
    EXPECT_EQ(log.TakeErrors("cannot write"), 1);
}

}  // namespace hx
