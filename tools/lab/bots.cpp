/*
 * Chooses and makes the touches of the three bots, and sets up the rules, deck and boosters that
 * they play with. The greedy bot tries its candidates on copies of a BoardModel and touches the
 * best; the random bot picks among the open moves; the monkey mostly aims by chance. Greedy and
 * random share MoveStarts and UseBooster, which differ between them only in the function that
 * chooses a block. Chance comes from the dice handed in, so adding, dropping or reordering a roll
 * changes what a seed plays.
 */
#include "lab/bots.h"

#include <algorithm>

#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "data/master_manager.h"
#include "flow/screens/hud_canvas.h"
#include "framework/collections.h"
#include "lab/board_model.h"
#include "lab/stage_driver.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx::lab {
namespace {

using Cell = Block::IVector2;

// The two boosters that need a touch on a cell after they are picked. The names are compared with
// ItemMaster::className.
constexpr std::string_view hammer = "ItemHammer";
constexpr std::string_view wand = "ItemWand";

bool CanStartTouch(const Ref<BlockCtrl>& block) { return !block->IsAttachMechNotTap() && !block->IsAttachSomeUnify(); }

// The first blocks of all the moves that are open.
StageManager::Blocks MoveStarts() {
    // Each block of a cluster that can take the first touch is a start of its own, so one cluster
    // of five such blocks gives five.
    StageManager::Blocks starts;
    for (const auto& cluster : StageManager::Instance()->GetPlayableClusters()) {
        std::ranges::copy_if(cluster->members, std::back_inserter(starts), CanStartTouch);
    }
    return starts;
}

// isUseBooster wants the position in the HUD's list, not the name. A name that is not in the list
// gives false before a position is formed.
bool HasBooster(std::string_view className) {
    const auto hud = HUDCanvas::Instance();
    const auto item = std::ranges::find(hud->items, className, &ItemMaster::className);
    return item != hud->items.end() && hud->isUseBooster(int(item - hud->items.begin()));
}

// The hammer and the wand go to the block that the choice makes among those they can take.
template <class Choose>
bool UseBooster(StageDriver& driver, std::string_view className, Choose choose) {
    const bool takesCell = className == hammer || className == wand;
    // The wand takes only blocks that could start a touch; for the others the whole board is open.
    const auto targets = Where(StageManager::Instance()->BLOCKS,
                               [&](const auto& block) { return className != wand || CanStartTouch(block); });
    // Nothing has been touched yet when this returns false, so the caller is free to try something
    // else.
    if (!HasBooster(className) || targets.empty()) return false;
    // The choice is made even for a booster that takes no cell; the cell then goes unused, but the
    // dice have rolled.
    const Cell cell = choose(targets)->addr();
    driver.PickBooster(className);
    if (takesCell) driver.TouchCell(cell);
    return true;
}

// The block on which the move comes out best. A little noise breaks ties, as a person would.
template <class Move>
Ref<BlockCtrl> Best(const StageManager::Blocks& blocks, Dice& dice, Move move) {
    // One snapshot is copied for each block, so the trial moves do not add up.
    const BoardModel now;
    std::vector<float> worths;
    for (const auto& block : blocks) {
        BoardModel model = now;
        move(model, *block);
        // The noise stays within 0.1: worths of 3.00 and 3.05 may change places, 3.0 and 3.2
        // cannot.
        worths.push_back(model.Worth() + dice.Range(0.0f, 0.1f));
    }
    // The list must not be empty, or this would index past its end; both ways into this function
    // check that first.
    return blocks[std::ranges::max_element(worths) - worths.begin()];
}

bool UseBoosterForGoal(StageDriver& driver, Dice& dice) {
    const auto& slots = StageManager::Instance()->GetCheckedNormaVanishes();
    // The index of a slot is also the index of its goal. Slots without an item or with nothing
    // left to do are passed over.
    for (int i = 0; i < std::ssize(slots); ++i) {
        const auto& item = slots[i].item;
        if (!item || StatusManager::Instance()->GetNorma(i) <= 0) continue;
        // Whatever is not the wand is modelled as a hammer. For a booster that takes no cell this
        // does no harm, as UseBooster drops the choice.
        const auto use = [&](BoardModel& model, const BlockCtrl& block) {
            item == wand ? model.Wand(block.addr()) : model.Hammer(block.addr());
        };
        if (UseBooster(driver, *item, [&](const auto& blocks) { return Best(blocks, dice, use); })) return true;
    }
    return false;
}

// An item that serves a goal goes before a move. A move is one touch, and the model reckons that
// it takes the whole cluster of the touched block's colour.
bool TakeGreedyTurn(StageDriver& driver, Dice& dice) {
    if (UseBoosterForGoal(driver, dice)) return true;
    const auto starts = MoveStarts();
    if (starts.empty()) return false;
    const auto take = [](BoardModel& model, const BlockCtrl& touched) {
        std::vector<Cell> group;
        for (const auto& member : touched.sameColorCluster->members) group.push_back(member->addr());
        model.TakeGroup(group, touched.addr());
    };
    driver.TouchCell(Best(starts, dice, take)->addr());
    return true;
}

// Wanders over the block's colour, units included, until it runs into itself.
std::vector<Cell> RandomChain(Ref<BlockCtrl> block, Dice& dice) {
    // Cells already in the chain are left out of the next step, so on a finite board the walk must
    // end. It may end short; the caller checks the length.
    std::vector chain{block->addr()};
    while (true) {
        const auto onward = Where(StageManager::Instance()->SearchAroundBlocks(block), [&](const auto& next) {
            return next->color == block->color && !next->IsAttachMechObstacle() && !Contains(chain, next->addr());
        });
        if (onward.empty()) return chain;
        block = dice.AnyOf(onward);
        chain.push_back(block->addr());
    }
}

bool TakeRandomTurn(StageDriver& driver, Dice& dice) {
    const auto any = [&](const auto& blocks) { return dice.AnyOf(blocks); };
    // On one turn in six a booster is tried; if it cannot be used, the turn goes on to a move.
    if (dice.OneIn(6) && UseBooster(driver, any(HUDCanvas::Instance()->items)->className, any)) return true;

    const auto env = GameEnv::Instance();
    // A start whose chain is too short is erased, so the loop ends. With numTraceMin at 3, a walk
    // of two blocks rules out its start for this turn.
    for (auto starts = MoveStarts(); !starts.empty();) {
        const auto start = any(starts);
        const auto chain = env->isTapBlock ? std::vector{start->addr()} : RandomChain(start, dice);
        if (env->isTapBlock || std::ssize(chain) >= env->numTraceMin) {
            driver.DragOver(chain);
            return true;
        }
        std::erase(starts, start);
    }
    return false;
}

// With a stage and controls at hand, a fifth of the points are controls, three quarters of the
// rest, or 60 in 100, are cells, and the last 20 in 100 lie anywhere on the screen. Without
// controls the first share falls through to the other two.
Vec2 MonkeyPoint(const StageDriver& driver, Dice& dice) {
    if (dice.OneIn(5)) {
        if (const auto controls = driver.Controls(); !controls.empty()) return dice.AnyOf(controls).point;
    }
    if (StageDriver::HasStage() && !dice.OneIn(4)) {
        // Range leaves out its end for whole numbers, so these run from -1 to fieldW and fieldH,
        // which takes in places off the board.
        return driver.PointOf({dice.Range(-1, Block::fieldW + 1), dice.Range(-1, Block::fieldH + 1)});
    }
    return driver.engine().screen.Size() * Vec2{dice.Range(0.0f, 1.0f), dice.Range(0.0f, 1.0f)};
}

// A flurry of gestures that pays no heed to whether the game is ready for them.
bool TakeMonkeyTurn(StageDriver& driver, Dice& dice) {
    // One to seven gestures.
    for (int gestures = dice.Range(1, 8); gestures > 0; --gestures) {
        Vec2 point = MonkeyPoint(driver, dice);
        driver.Down(point);
        while (dice.OneIn(2)) {
            point += Vec2{dice.Range(-90.0f, 90.0f), dice.Range(-90.0f, 90.0f)};
            // A jump to another place does not change the point, so the next small move goes on
            // from where the drift had come to.
            driver.Move(dice.OneIn(8) ? MonkeyPoint(driver, dice) : point);
        }
        // Pressed while the pointer is still down, in the middle of the gesture.
        if (dice.OneIn(60)) driver.Press(Key::Escape);
        driver.Up();
        // Half the time the wait is at most 2 frames, otherwise up to 59, so a gesture may begin
        // while the last is still playing out.
        driver.Step(dice.OneIn(2) ? dice.Range(0, 3) : dice.Range(0, 60));
    }
    return true;
}

}  // namespace

void PrepareBot(Bot bot, StageDriver& driver, Dice& dice) {
    // The greedy bot owns no boosters, and uses only those that a goal hands out.
    if (bot == Bot::greedy) return driver.StockBoosters(0);

    driver.StockBoosters(dice.Range(0, 4));
    driver.Apply(dice.OneIn(2) ? RulePreset::TapAuto : dice.AnyOf(EnumValues<RulePreset>()));
    // Set either way and after the preset, so the preset's own value does not stand.
    driver.Set("isUnitHeartSkill", dice.OneIn(8) ? "true" : "false");
    const auto units = MasterManager::Instance()->GetUnitMasters(true);
    // A name rolled twice is rolled again, so there must be at least colorNum different units, or
    // the loop below could not end.
    std::vector<std::string> deck;
    // Colours go to the lowest ids first, so only a small deck gets the last characters into play.
    for (const int size = dice.Range(1, Block::colorNum + 1); std::ssize(deck) < size;) {
        const std::string& className = dice.AnyOf(units)->className;
        if (!Contains(deck, className)) deck.push_back(className);
    }
    driver.Equip(deck);
}

void FlipRareRules(Dice& dice) {
    const auto env = GameEnv::Instance();
    for (const char* name :
         {"isNoInvolveUnit", "isNoSlipDown", "isBreakVoidMech", "isBreakUnitMech", "isAutoAbsorbSkill", "isChainGem",
          "isLevitateUnit", "isMostShapesOnly", "isGoodWordEachTime", "isCountEachMech", "isMegamiUnitSkill",
          "isUnitHeartSkill", "isAllSkills", "isAutoTile", "isMaskBgTile"}) {
        // Each name costs one roll whether it flips or not. With 15 names at 1 in 12, a little
        // over one flips on average. The current value is turned round, so this must follow
        // PrepareBot, and each name must be a known setting, as the result of FindSetting is
        // dereferenced unchecked.
        if (dice.OneIn(12)) env->Set(name, !env->Get(*GameEnv::FindSetting(name)));
    }
}

bool TakeTurn(Bot bot, StageDriver& driver, Dice& dice) {
    if (bot == Bot::monkey) return TakeMonkeyTurn(driver, dice);
    return bot == Bot::greedy ? TakeGreedyTurn(driver, dice) : TakeRandomTurn(driver, dice);
}

}  // namespace hx::lab
