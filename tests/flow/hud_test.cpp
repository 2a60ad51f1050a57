/*
 * Plays short games through Play and checks the head-up display around the board: boosters,
 * portraits, praise, score, turn gauge and the developer's panel. Tests click controls by the end
 * of their path, step or settle the game, and then read the display, the player's stock or the
 * list of controls that can be reached. IsAwaitingMove tells whether the board takes moves again,
 * which each closed window must lead back to. Two tests repeat their checks over several screen
 * shapes.
 */
#include <gmock/gmock.h>

#include "content/hud/hud_parts.h"
#include "data/item_master.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/screens/hud_canvas.h"
#include "flow/screens/mode_skill_canvas.h"
#include "flow/screens/score_effect_canvas.h"
#include "framework/number.h"
#include "play/play.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

using testing::Contains;
using testing::Not;

HUDCanvas& Hud() { return *HUDCanvas::Instance(); }

int HammersInStock() { return PlayerDataManager::Instance()->GetItemInfo(Hud().items[0]->guid)->num; }

// Matches a control by the end of its path, so the tests need not know where in the tree it hangs.
auto Named(const std::string& end) { return testing::Field(&lab::Driver::Control::path, testing::EndsWith(end)); }

void StockTwo(Play& play) { play.StockBoosters(2); }

TEST(Hud, ABoosterComesFromTheStockUnlessAGoalLendsIt) {
    for (const bool isLent : {false, true}) {
        // When a goal asks for the hammer itself, using it takes one off the goal, 30 to 29, and
        // leaves the stock at 2. Otherwise the stock falls to 1 and the goal stays.
        Play play({.goals = {{isLent ? "Item_ItemHammer" : "Block_Red", 30}}}, StockTwo);
        play.UseBooster("ItemHammer", {{4, 4}});
        EXPECT_EQ(HammersInStock(), isLent ? 2 : 1);
        EXPECT_EQ(play.GoalLeft(), isLent ? 29 : 30);
    }
}

TEST(Hud, EveryWayOfPuttingABoosterBackClosesItsWindowAndSpendsNothing) {
    Play play({}, StockTwo);
    // Besides the two buttons for it, choosing another booster and tapping a portrait put the
    // hammer back as well.
    for (const char* way : {"ItemHammer/Back", "Cancel", "ItemWand/Use", "Unit2"}) {
        play.Click("ItemHammer/Use");
        play.Step(30);
        ASSERT_TRUE(Hud().boosterWindow->IsActive()) << way;
        play.Click(way);
        play.Step(30);
        EXPECT_FALSE(Hud().boosterWindow->IsActive()) << way;
        EXPECT_TRUE(play.IsAwaitingMove()) << way;
        // A closed window must not leave its button within reach.
        EXPECT_THAT(play.Controls(), Not(Contains(Named("/Back")))) << way;
    }
    // All four ways share one game, so a hammer spent by any of them would show here.
    EXPECT_EQ(HammersInStock(), 2);
}

TEST(Hud, APortraitDescribesItsSkillButCannotUseIt) {
    Play play({});
    EXPECT_THAT(play.Controls(), Not(Contains(Named("Unit1"))));
    play.Click("Unit2");
    play.Step(30);
    EXPECT_FALSE(Hud().UnitSkillDescription->text.empty());
    // The window opens for reading only and offers no button to confirm.
    EXPECT_THAT(play.Controls(), Not(Contains(Named("Decide"))));
    play.Click("Cancel");
    play.Step(30);
    EXPECT_TRUE(play.IsAwaitingMove());
}

TEST(Hud, APortraitTappedDuringAMoveDoesNotTakeTheNextTouch) {
    Play play({.rows = {"rrr"}});
    play.TouchCell({0, 0});
    // Five frames in, the move is still under way when the portrait is tapped.
    play.Step(5);
    play.Click("Unit2");
    play.Settle();

    play.TapCell({8, 8});
    // The first touch and the tap after the move each count as a step; a tap swallowed by the
    // portrait would leave 1.
    EXPECT_EQ(play.status().numSteps, 2);
}

TEST(Hud, PraiseGoesToAListedChainOrOneBeyondTheList) {
    Play play({});
    auto& words = MasterManager::Instance()->scoreData.スコア誉め言葉;
    words.resize(3);
    // Out of order on purpose: the longest chain, 8, stands in the middle, so taking the last
    // entry for the longest would fail.
    for (size_t i = 0; const int chain : {3, 8, 5}) words[i++].チェイン = chain;

    // 2 and 4 are not listed and lie below the longest, so they get nothing; 5 finds its own
    // entry, and 12 falls back on the one for 8.
    for (const auto [chain, index] : {std::pair{2, -1}, {4, -1}, {5, 2}, {12, 1}}) {
        const Ref<ChainEffectCanvas> praise = Spawn<ChainEffectCanvas>({"Praise", BuildPraise});
        EXPECT_EQ(praise->StartWithArg({}, chain, 0, "", false, {}, {}), index >= 0) << chain;
        play.Step();
        // Without words the canvas is gone after a frame, which empties the handle.
        ASSERT_EQ(bool(praise), index >= 0) << chain;
        if (praise) EXPECT_EQ(praise->object().Find("Text")->Get<Label>()->text, words[index].テキスト.ToString());
    }
}

TEST(Hud, NoControlIsOffTheScreenOrOnTheBoardInAnyShape) {
    Play play({}, StockTwo);
    // The first shape sets the measure: a control pushed off the screen would be missing from the
    // later counts.
    const size_t count = play.Controls().size();
    for (const glm::ivec2 size : {glm::ivec2{720, 1560}, {900, 1200}, {730, 1200}, {1280, 960}, {1472, 828}}) {
        play.engine().screen.Resize(size);
        play.Step(3);
        EXPECT_EQ(play.Controls().size(), count) << size.x;
        for (const auto& control : play.Controls()) {
            const Vec2 world = Camera::Main()->ScreenToWorld(play.Flipped(control.point));
            // The board's area, 7.6 by 8.6 units around the middle of the world, has to stay free
            // of controls.
            EXPECT_FALSE(Rect::Around({}, {7.6f, 8.6f}).Contains(world)) << control.path << " at " << size.x;
        }
    }
}

// The digits that the number shows, as one rectangle in the world.
Rect GlyphBounds(const Number& number) {
    // Starts without a value, because growing an empty rectangle would draw the origin into the
    // result. If no digit is active, the empty rectangle is returned.
    std::optional<Rect> bounds;
    for (const Object* glyph : number.object().children()) {
        if (!glyph->IsActive()) continue;
        const Rect own = glyph->WorldBounds();
        bounds = bounds ? Rect{glm::min(bounds->min, own.min), glm::max(bounds->max, own.max)} : own;
    }
    return bounds.value_or(Rect{});
}

TEST(Hud, ASixDigitScoreStaysClearOfAStarAtTheGaugesStartInEveryShape) {
    // A first star at 0 points stands at the very start of the gauge, as the assertion below makes
    // sure in each shape.
    Play play({}, [](Play& p) { p.Set("numStarScore1", "0"); });
    play.status().SetScore(999'999);
    for (const glm::ivec2 size : {glm::ivec2{720, 1280}, {720, 1560}, {900, 1200}, {1280, 960}, {1472, 828}}) {
        play.engine().screen.Resize(size);
        play.Step(3);
        const Rect score = GlyphBounds(*Hud().scoreNumber);
        const Rect star = Hud().scoreStars[0]->object().WorldBounds();
        const Rect gauge = Hud().scoreGaugeRect->WorldBounds();
        ASSERT_NEAR(star.Centre().x, gauge.min.x, 0.001f) << size.x;
        EXPECT_TRUE(score.Intersection(star).IsEmpty()) << size.x << "x" << size.y;
        // A rectangle that its overlap with the parent leaves unchanged lies wholly inside the
        // parent.
        EXPECT_EQ(score.Intersection(Hud().scoreNumber->object().parent()->WorldBounds()), score) << size.x;
    }
}

TEST(Hud, TheTurnGaugeMarksEachTurnAndEmptiesBeforeItGoes) {
    Play play({.rows = {"rrr", "rrr", "rrr", "rrr"}, .hasModeSkills = true});
    play.TapCell({0, 0});
    const Ref<ModeSkillCanvas> overlay = Scene::Current().FindFirst<ModeSkillCanvas>();
    ASSERT_TRUE(overlay);
    overlay->ChangeSkillTurn(5, 5);
    overlay->ChangeSkillTurn(3, 3);
    // The -1 keeps the full count of 3 from the call before, so the gauge ends at 2 / 3.
    overlay->ChangeSkillTurn(2, -1);
    play.Step(30);
    EXPECT_FLOAT_EQ(overlay->turnGauge->fillAmount, 2.0f / 3);
    std::vector<float> marks;
    for (const Object* mark : overlay->partitions->children()) {
        // The earlier count of 5 needed more marks than 3 does, so those left over are hidden and
        // must not be counted. Three turns stand 360 / 3 = 120 degrees apart.
        if (mark->IsActive()) marks.push_back(mark->rotation);
    }
    EXPECT_THAT(marks, testing::ElementsAre(0, 120, 240));

    overlay->ChangeSkillTurn(0, -1);
    overlay->Disappear();
    play.Step();
    // Disappear takes some frames, so the overlay is still there after one and gone 30 later.
    EXPECT_TRUE(overlay);
    play.Step(30);
    EXPECT_FALSE(overlay);
}

// The status panel's own lines and its shuffle button are a developer's, and the player sees the head-up display alone.
TEST(Hud, TheStatusPanelShowsItsLinesAndItsShuffleOnlyToADeveloper) {
    for (const bool isDeveloper : {false, true}) {
        Play play({}, [&](Play& p) { p.Set("isDebugStatus", isDeveloper ? "true" : "false"); });
        const Node canvas = Node(play.status().object()).Find("Canvas");
        for (const char* line : {"Steps", "Blocks", "Units", "Mechs", "Moves", "Norma/NormaText", "Shuffle"}) {
            EXPECT_EQ(canvas.Find(line)->IsActive(), isDeveloper) << line;
        }
        // Turned into a bool so that one line can expect the button for the developer and its
        // absence for the player.
        EXPECT_EQ(testing::Matches(Contains(Named("Canvas/Shuffle")))(play.Controls()), isDeveloper);
        // The player has no button to click, so the rest is for the developer's round only.
        if (!isDeveloper) continue;

        play.Click("Canvas/Shuffle");
        play.Settle();
        EXPECT_EQ(play.log.Count("start shuffle"), 1);
        EXPECT_TRUE(play.IsAwaitingMove());
    }
}

}  // namespace
}  // namespace hx
