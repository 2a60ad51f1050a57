#include "play/play.h"

namespace hx {
namespace {

// Whether the window had anything to draw, for each tenth of a second.
std::vector<bool> Drawings(Play& play, int seconds) {
    std::vector<bool> drawings;
    play.window().Show();
    for (int tenth = 1; tenth <= seconds * 10; ++tenth) {
        for (const double end = play.engine().time + 0.099; play.engine().time < end;) play.Step();
        const int before = play.window().statistics().framesDrawn;
        play.window().Show();
        drawings.push_back(play.window().statistics().framesDrawn > before);
    }
    return drawings;
}

TEST(Repose, ABoardThatIsLeftAloneIsDrawnOnlyForItsHintsUntilItIsTouched) {
    Play play({.rows = {"d.D.w.a.[__r$]", "ggg", "rrr"}, .goals = {{"Block_Blue", 99}}, .moves = 5});
    play.TapCell({0, 0});
    EXPECT_THAT(Drawings(play, 1), testing::Each(true));

    for (const double end = play.engine().time + 15; play.engine().time < end;) play.Step();
    // A hint comes every six seconds and lasts for less than one.
    EXPECT_LT(std::ranges::count(Drawings(play, 6), true), 12);

    play.Tap({5, 640});
    EXPECT_THAT(Drawings(play, 1), testing::Each(true));
}

}  // namespace
}  // namespace hx
