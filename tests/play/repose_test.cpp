#include <set>

#include "board/mech_ctrl.h"
#include "engine/draw/sprite_renderer.h"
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

void StepSeconds(Play& play, double seconds) {
    for (const double end = play.engine().time + seconds; play.engine().time < end;) play.Step();
}

// The gems bob and the toaster stands; none of them is a flip-book.
TEST(Repose, ABoardThatIsLeftAloneIsDrawnOnlyForItsHintsUntilItIsTouched) {
    Play play({.rows = {"d.D.a", "ggg", "rrr"}, .goals = {{"Block_Blue", 99}}, .moves = 5});
    play.TapCell({0, 0});
    EXPECT_THAT(Drawings(play, 1), testing::Each(true));

    StepSeconds(play, 15);
    // A hint comes every six seconds and lasts for less than one.
    EXPECT_LT(std::ranges::count(Drawings(play, 6), true), 12);

    play.Tap({5, 640});
    EXPECT_THAT(Drawings(play, 1), testing::Each(true));
}

TEST(Repose, FlipBooksKeepTurningOnABoardThatIsLeftAlone) {
    Play play({.rows = {"w.[__r$]", "ggg", "rrr"}, .goals = {{"Block_Blue", 99}}, .moves = 5});
    StepSeconds(play, 15);
    for (const auto& [cell, pictures] : {std::pair{Play::Cell{0, 2}, 3}, {{2, 2}, 6}}) {
        const Ref<MechCtrl> mech =
            play.stage().SearchBlock(cell.x, cell.y, false, true)->GetAttachMechs(MechType::None()).front();
        const auto& book = mech->object().Find("EzAnime")->Get<SpriteRenderer>();
        std::set<std::string> shown;
        for (const double end = play.engine().time + 5; play.engine().time < end; play.Step()) {
            shown.insert(book->sprite.name());
        }
        EXPECT_EQ(std::ssize(shown), pictures) << mech->type().ToString();
    }
}

}  // namespace
}  // namespace hx
