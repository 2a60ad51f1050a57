/*
 * Buys and equips units through the map's character window, and follows the result to the
 * counters, the stage preview, the deck and the save. Each test hands MapPlay a setup that puts
 * units, coins or level data in place before the first tap. Give and StateOf write and read a
 * unit's state by class name, and Pick opens a unit's card in the scrolled list.
 */
#include "data/achievement_controller.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "flow/screens/character_select_window.h"
#include "flow/screens/select_unit_button.h"
#include "flow/screens/stage_preview_window.h"
#include "flow/screens/unit_data_inject.h"
#include "play/map_play.h"
#include "stage/deck_manager.h"

namespace hx {
namespace {

using enum Inventory::UnitState;

// The name must belong to a unit in the master data, since the result is dereferenced at once.
const UnitMaster& Unit(std::string_view className) { return *MasterManager::Instance()->GetUnitMaster(className); }
Inventory::UnitState StateOf(std::string_view name) { return MapPlay::player().GetUnitInfo(Unit(name).guid)->state; }
void Give(std::string_view name, Inventory::UnitState state) {
    MapPlay::player().ChangeUnitState(Unit(name).guid, state);
}

// Scrolls to the unit's card and taps it.
void Pick(MapPlay& play, int unitId) {
    // The unit must have a card in the list. The tap goes by name, so the card is called Wanted
    // for its duration and gets its old name back, or a later Pick could find two of them.
    const auto cards =
        play.Shown("UnitSelect").Get<CharacterSelectWindow>().unitListTop->GetAllBelow<SelectUnitButton>();
    const auto card = std::ranges::find(cards, unitId, [](const auto& each) { return each->A->unitId(); });
    // Position 1 is the top of the list: card 3 of 12 has a depth of 0.25 and so a position of
    // 0.75.
    const float depth = float(card - cards.begin()) / float(cards.size());
    (*card)->object().GetAbove<ScrollView>()->verticalNormalizedPosition(1 - depth);
    (*card)->object().name = "Wanted";
    play.Step();
    play.Choose("Wanted");
    (*card)->object().name = "Unit";
}

TEST(UnitSelect, APurchaseIsPaidOnceAndStored) {
    MapPlay play([] {
        Give("Neko", C_Unlocked);
        // Enough for two purchases, so that a second payment would go through and show. At a price
        // of 1000 the player has 14000, one purchase leaves 13000 and two would leave 12000.
        MapPlay::player().AddCoin(Unit("Neko").coinPrice * 2 + 12000);
    });
    const int left = Unit("Neko").coinPrice + 12000;
    ASSERT_GT(Unit("Neko").coinPrice, 0);
    play.Choose("Characters");
    Pick(play, Unit("Neko").unitId);
    play.Choose("Buy");
    play.Choose("No");
    EXPECT_EQ(StateOf("Neko"), C_Unlocked);

    play.Choose("Buy");
    // Held so that its handler can run a second time before the game settles, as in a double tap.
    const Ref<Button> yes = play.Shown("Yes");
    play.Click("Yes");
    yes->onClick();
    play.Settle();
    EXPECT_EQ(play.TextOf("Counters/Coins/Count"), Format("{0:#,0}", left));
    EXPECT_TRUE(play.CanReach("Set"));
    EXPECT_FALSE(play.CanReach("Buy"));

    // StateOf reads the data of the running game, so only after a relaunch does it show that the
    // purchase was stored.
    play.Relaunch();
    EXPECT_EQ(StateOf("Neko"), B_Have);
    EXPECT_GE(MapPlay::player().GetCoinNum(), left);
}

TEST(UnitSelect, OnlyAnUnlockedUnitThatThePlayerCanAffordIsSold) {
    MapPlay play([] {
        // One coin short: the button is shown but cannot be reached.
        Give("Neko", C_Unlocked);
        MapPlay::player().AddCoin(Unit("Neko").coinPrice - 1);
    });
    play.Choose("Characters");
    Pick(play, Unit("Neko").unitId);
    EXPECT_NO_THROW(play.Shown("Buy"));
    EXPECT_FALSE(play.CanReach("Buy"));
    play.Choose("Close");

    // With this much money the price cannot be what keeps the next unit from being sold. That unit
    // is the reward of an achievement, and its card shows the achievement's description.
    MapPlay::player().AddCoin(1'000'000);
    const auto& achievements = AchievementController::Instance()->achievements;
    const auto key = std::ranges::find_if(achievements, [](const Achievement& each) {
        return each.reward().type == Reward::Type::ユニットをアンロック &&
               each.reward().targetGuid != Unit("Neko").guid;
    });
    Pick(play, MasterManager::Instance()->GetUnitId(key->reward().targetGuid));
    EXPECT_FALSE(play.CanReach("Buy"));
    EXPECT_EQ(play.TextOf("Unlock/Text"), key->description());
}

TEST(UnitSelect, ASwapReachesThePreviewTheStageAndTheSave) {
    MapPlay play([] {
        Give("Neko", B_Have);
        LevelData& level = *LevelDesignManager::Instance()->GetLevelData(MapPlay::StageId(1));
        level.Red = level.Green = level.Blue = level.Yellow = 1;
        level.norma.vanishs[0].SetTarget("Block_Red", std::nullopt);
        level.AfterRead();
    });
    play.Choose("stage01/stagetile/unclear");
    EXPECT_EQ(play.Shown("Front/Goals/Row/Goal/Icon").Get<Image>().sprite.name(), "emblem_shirayuki");
    play.Choose("Change");
    Pick(play, Unit("Neko").unitId);
    play.Choose("Set");
    // This slot holds Shirayuki, who stands for red. Neko does not inherit her colour: he comes
    // last, at index 3, as yellow, and red passes to Momotaro, which is why the emblem of the red
    // goal changes too.
    play.Choose("Slot0");
    play.Choose("Close");

    const auto& icons = play.Shown("StagePreview").Get<StagePreviewWindow>().deckUnits;
    EXPECT_EQ(icons[3]->sprite.name(), "unit_neko.1");
    EXPECT_EQ(play.Shown("Front/Goals/Row/Goal/Icon").Get<Image>().sprite.name(), "emblem_momotaro");
    play.Choose("Play");
    EXPECT_EQ(DeckManager::Instance()->GetUnit(Block::Color::Yellow)->className, "Neko");

    play.Relaunch();
    EXPECT_EQ(StateOf("Neko"), A_Equip);
    EXPECT_EQ(StateOf("Shirayuki"), B_Have);
    EXPECT_EQ(MapPlay::player().GetEquipUnitIds().size(), 4U);
}

TEST(UnitSelect, ASaveWithMoreEquippedUnitsThanSlotsStillSwaps) {
    MapPlay play([] {
        // These two come on top of the four already equipped. A swap trades one unit for another,
        // so the count stays at 6 and is not cut down to the four slots.
        Give("Jack", A_Equip);
        Give("Jinn", A_Equip);
        Give("Neko", B_Have);
    });
    play.Choose("Characters");
    Pick(play, Unit("Neko").unitId);
    play.Choose("Set");
    play.Choose("Slot3");
    EXPECT_EQ(StateOf("Neko"), A_Equip);
    EXPECT_EQ(MapPlay::player().GetEquipUnitIds().size(), 6U);
}

}  // namespace
}  // namespace hx
