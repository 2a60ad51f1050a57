/*
 * Plays the stages of the campaign one after another through the screens, as a player would, and
 * writes a table of the results. PlayCampaign goes through the title, then for each stage calls
 * BuyUnits and WinStage, both of which start from the preview, and leaves the success screen for
 * the next one. Actions go through the driver's touches, except that the clock is moved on when no
 * heart is left; what came of them is read from the game's managers. Whatever goes wrong is thrown
 * and ends the run.
 */
#include "lab/campaign_run.h"

#include <fmt/format.h>

#include <ostream>

#include "data/achievement_controller.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "data/player_data_manager.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "flow/front_canvas.h"
#include "flow/puzzle_main.h"
#include "flow/screens/select_unit_button.h"
#include "flow/screens/unit_data_inject.h"
#include "framework/collections.h"
#include "lab/bot_game.h"
#include "lab/stage_driver.h"

namespace hx::lab {
namespace {

using enum Inventory::UnitState;
using Mode = FrontCanvas::Mode;

constexpr int mostTries = 30;
// After so many drags PickCard gives up with an exception.
constexpr int mostScrolls = 20;
constexpr float scrollStep = 150;

PlayerDataManager& Player() { return *PlayerDataManager::Instance(); }

// Settling after the click lets the next path be looked up on the screen that the click has led
// to.
void Touch(StageDriver& driver, std::string_view path) {
    driver.Click(path);
    driver.Settle();
}

// Asks for the states anew on each call, so a list taken before a purchase does not show it.
std::vector<const UnitMaster*> UnitsIn(Inventory::UnitState state) {
    return Where(MasterManager::Instance()->GetUnitMasters(true),
                 [&](const UnitMaster* unit) { return Player().GetUnitInfo(unit->guid)->state == state; });
}

// Drags the list of units along until the unit's card is in reach, and taps it.
void PickCard(StageDriver& driver, int unitId) {
    // The places in this list stand for the order on the screen: whether to scroll up or down is
    // told from them.
    const auto cards = Scene::Current().FindAll<SelectUnitButton>();
    const auto wanted = std::ranges::find(cards, unitId, [](const auto& card) { return card->A->unitId(); });
    for (int scroll = 0; scroll < mostScrolls; ++scroll) {
        // Filled by a card in reach other than the wanted one. If there is none, value() throws
        // below, as there is nothing to drag by.
        std::optional<Vec2> grip;
        bool isBelow = false;
        // What can be reached are controls, not cards, so each control is traced to the card that
        // holds it.
        for (const auto& reachable : EventSystem::ReachableControls()) {
            const auto card = std::ranges::find_if(cards, [&](const SelectUnitButton* each) {
                return Contains(each->object().GetAllBelow<Control>(), reachable.control);
            });
            if (card == cards.end()) continue;
            if (card == wanted) return driver.TapWhenReachable((*card)->object());
            grip = driver.Flipped(reachable.point);
            // A card in reach that comes earlier in the list means that the wanted one lies
            // further on. The last card looked at decides.
            isBelow = card < wanted;
        }
        driver.Down(grip.value());
        // The shares are of the whole distance from the grip, not added up: the pointer goes to
        // 75, then 150, and then rests at 150 for one more move before it lifts.
        for (const float share : {0.5f, 1.0f, 1.0f}) {
            driver.Move(*grip + Vec2{0, isBelow ? -scrollStep : scrollStep} * share);
        }
        driver.Up();
        driver.Settle();
    }
    throw std::runtime_error(Format("the card of unit {0} did not come into reach", unitId));
}

// From the preview, the cheapest first. Returns the skill classes of those bought.
std::vector<std::string> BuyUnits(StageDriver& driver) {
    auto offers = UnitsIn(C_Unlocked);
    // Units of the same price keep the order of the list.
    std::ranges::stable_sort(offers, {}, &UnitMaster::coinPrice);
    std::vector<std::string> bought;
    for (const UnitMaster* unit : offers) {
        // With the offers sorted, the first that is too dear ends the shopping. With 120 coins and
        // prices of 50, 60 and 90, the first two are bought and the third is not.
        if (!Player().CheckCoin(unit->coinPrice)) break;
        Touch(driver, "Change");
        PickCard(driver, unit->unitId);
        driver.Settle();
        // The purchase closes two screens, after which the next round can look for "Change" again.
        for (const char* button : {"Buy", "Yes", "Close", "Close"}) Touch(driver, button);
        // The clicks alone prove nothing, so the unit's state is asked for afresh.
        if (!Contains(UnitsIn(B_Have), unit)) throw std::runtime_error(Format("{0} was not sold", unit->className));
        bought.push_back(unit->className);
    }
    return bought;
}

// From the preview to the screen of success. Returns the number of tries.
int WinStage(StageDriver& driver, Dice& dice) {
    for (int tries = 1; tries <= mostTries; ++tries) {
        Touch(driver, "Play");
        // No faults does not mean a win, so the screen that follows is asked below.
        const auto faults = PlayStage(Bot::greedy, driver, dice);
        if (!faults.empty()) throw std::runtime_error(faults.front());
        driver.Settle();
        if (FrontCanvas::Instance()->IsMode(Mode::Success)) return tries;
        // Instead of waiting for a heart, the wall clock jumps ahead by the time that one takes to
        // recover.
        if (!Player().IsPlayable())
            driver.AdvanceClock(MasterManager::Instance()->generalSettings.StaminaRecoverySeconds);
        driver.Click("GiveUp");
        // The next try begins with "Play" on the preview, so it must be showing before the loop
        // goes round.
        driver.StepUntil([] { return FrontCanvas::Instance()->IsMode(Mode::ChapterMapUI); }, "show the preview");
        driver.Settle();
    }
    throw std::runtime_error(Format("level {0} was not won in {1} tries", GameEnv::Instance()->numLevelId, mostTries));
}

void WriteSummary(std::ostream& out) {
    const auto& achievements = AchievementController::Instance()->achievements;
    std::vector<std::string> locked;
    for (const UnitMaster* unit : UnitsIn(D_Locked)) locked.push_back(unit->className);
    // An achievement counts once if its completeCount is not zero, however high it is.
    out << fmt::format("{} stars, {} of {} achievements, {} units bought, {} on offer, {} locked {}\n",
                       Player().GetStarTotalCount(), std::ranges::count_if(achievements, &Achievement::completeCount),
                       achievements.size(), UnitsIn(B_Have).size(), UnitsIn(C_Unlocked).size(), locked.size(),
                       fmt::join(locked, " "));
}

}  // namespace

void PlayCampaign(StageDriver& driver, int stages, std::ostream& out) {
    // A fixed seed, so the bot's rolls are the same in each run.
    Dice dice(0);
    driver.Settle();
    for (const char* control : {"Title/Enter", "Agree", "Accept"}) Touch(driver, control);

    // The heading and the rows share this pattern, which keeps the columns in line. The names come
    // last, as their length varies.
    constexpr auto row = "{:>5} {:>5} {:>5} {:>5} {:>8}  {}\n";
    out << fmt::format(row, "level", "tries", "stars", "coins", "on offer", "bought before it");
    for (bool goesOn = true; goesOn;) {
        const auto bought = BuyUnits(driver);
        const int tries = WinStage(driver, dice);
        const auto flow = PuzzleMain::Instance();
        // Read after the win, so the coins and offers already show what the stage brought, while
        // the last column names what was bought before it.
        out << fmt::format(row, GameEnv::Instance()->numLevelId, tries, flow->LastStarLevel(), Player().GetCoinNum(),
                           UnitsIn(C_Unlocked).size(), fmt::format("{}", fmt::join(bought, " ")));
        // Counted down before the test: 3 goes to 2, 1 and 0, which makes three stages. At 0 or
        // less, one stage is still played. A negative next id also ends the run.
        goesOn = --stages > 0 && flow->GetSuccessNextLevelId() >= 0;
        Touch(driver, goesOn ? "Next" : "ReturnMap");
        // The list holds the errors since the driver began, so one logged while buying or playing
        // is caught here at the latest.
        if (!driver.errors().empty()) throw std::runtime_error(driver.errors().front());
    }
    WriteSummary(out);
}

}  // namespace hx::lab
