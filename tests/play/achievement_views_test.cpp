/*
 * Replaces the game's achievements with a few simple ones, plays on the chapter map, and checks
 * the coins paid, the toasts shown and the rows of the achievement list. The masters are changed
 * in the callback given to MapPlay, and always before stages are cleared, so that the clears are
 * measured against the new goals.
 */
#include "data/achievement_controller.h"
#include "data/data_asset_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/screens/achievement_clone.h"
#include "flow/screens/achievement_display.h"
#include "framework/number.h"
#include "play/map_play.h"

namespace hx {
namespace {

// Puts achievements for clearing so many stages in place of the game's own. Each pays 100 coins.
void UseAchievements(const std::vector<int>& stageCounts) {
    auto& masters = DataAssetLoader::GetAchievementMasters();
    for (AchievementMaster& master : masters) master.disabled = true;
    for (size_t i = 0; i < stageCounts.size(); ++i) {
        // The whole entry is replaced apart from its guid, so the fields not named here return to
        // their defaults, `disabled` among them. More counts than there are masters would make
        // `at` throw.
        masters.at(i) = {.achievementId = int(i) + 1,
                         .guid = masters[i].guid,
                         .description = {"", Format("Clear {0}", stageCounts[i])},
                         .require = Require(Require::Type::累計レベルクリア数),
                         .requiredValue = stageCounts[i],
                         .reward = {.count = 100}};
    }
}

std::string Toast() {
    const auto display = AchievementController::Instance()->object().Get<AchievementDisplay>();
    return display->displayUI->object().IsActive() ? display->displayText->text : "";
}

TEST(AchievementViews, CompletionsPayOnceAndAreAnnouncedInTurn) {
    MapPlay play([] {
        UseAchievements({1, 2, 3});
        MapPlay::ClearStages(2);
    });
    // Two cleared stages complete the first two goals but not the third, so 2 * 100 coins are
    // paid.
    EXPECT_EQ(play.TextOf("Counters/Coins/Count"), "200");
    std::vector<std::string> seen{Toast()};
    for (int frame = 0; frame < 600; ++frame) {
        play.Step();
        // A toast is noted when its text changes, not once a frame. The goals have different
        // texts, so two in a row cannot merge into one.
        if (!Toast().empty() && Toast() != seen.back()) seen.push_back(Toast());
    }
    EXPECT_THAT(seen, testing::ElementsAre("Clear 1", "Clear 2"));
    EXPECT_EQ(Toast(), "");

    play.Choose("stage01/stagetile/clear");
    EXPECT_EQ(MapPlay::player().GetCoinNum(), 200);
    EXPECT_EQ(Toast(), "");
}

TEST(AchievementViews, TheListShowsOpenOnesFirstWithTheirProgressAndReusesItsRows) {
    MapPlay play([] {
        UseAchievements({1, 4, 9});
        // The third achievement is hidden, which leaves two rows. Opening the list twice and
        // refreshing it must not add to them.
        DataAssetLoader::GetAchievementMasters()[2].invisible = true;
        MapPlay::ClearStages(2);
    });
    for (const char* step : {"Achievements", "Close", "Achievements", "Refresh"}) play.Choose(step);

    const auto rows = play.Shown("AchievementList")->GetAllBelow<AchievementClone>();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0]->descriptionText->text, "Clear 4");
    EXPECT_EQ(rows[0]->numberScore->value, 2);
    // Two of the four stages needed are cleared, so the gauge is half as wide as its frame.
    EXPECT_FLOAT_EQ(rows[0]->gaugeScore->object().RectSize().x, rows[0]->scoreGaugeRect->RectSize().x / 2);
    EXPECT_FALSE(rows[0]->completeIcon->object().IsActive());
    EXPECT_TRUE(rows[1]->completeIcon->object().IsActive());
    EXPECT_EQ(rows[1]->rewCoinNumber->value, 100);
}

}  // namespace
}  // namespace hx
