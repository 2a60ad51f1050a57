/*
 * Plays one whole game with a bot and gathers how it ended. PlayBotGame prepares the rules, starts
 * the level, sets the watchers and hands over to PlayStage, which alternates a turn of the bot
 * with waiting and with checks of the board and for dead ends. Faults arrive as returned lists,
 * exceptions or logged error lines, while a win is written into the outcome by an observer as the
 * flow changes state. The same dice serve the rules, a random map and the turns, so the order of
 * these steps is part of what a seed reproduces.
 */
#include "lab/bot_game.h"

#include "flow/front_canvas.h"
#include "flow/puzzle_main.h"
#include "lab/board_check.h"
#include "lab/random_level.h"
#include "lab/stage_driver.h"
#include "stage/status_manager.h"

namespace hx::lab {
namespace {

using Mode = FrontCanvas::Mode;

// A level without a move limit might otherwise go on for ever.
constexpr int turnLimit = 200;
// TakeMonkeyTurn returns true each time, so this limit is what ends a monkey's game unless a fault
// or an exception comes first.
constexpr int monkeyTurnLimit = 40;
// Measured on the engine's time, not on the clock of the machine.
constexpr double deadEndSeconds = 10;

bool IsComplaintAboutAttachment(std::string_view line) {
    return std::ranges::any_of(std::array{"SetAttachUnit:Error", "SetAttachMech:Error", "Block Kill Error:attach"},
                               [&](std::string_view text) { return line.find(text) != std::string_view::npos; });
}

// A level of the game's own starts by its id; the other two kinds must first be added, which
// yields the id to start.
void Start(StageDriver& driver, const LevelSource& level, Dice& dice) {
    switch (level.kind) {
        case LevelSource::Kind::Own: return driver.StartLevel(level.id);
        case LevelSource::Kind::File: return driver.StartLevel(driver.AddLevel(level.json));
        case LevelSource::Kind::RandomMap: return driver.StartLevel(driver.AddLevel(MakeRandomLevel(dice).ToJson()));
    }
}

// A screen that waits for the player must soon offer something to touch; a talk takes a touch anywhere. Input may
// stop for a moment, as while a heart breaks.
std::optional<std::string> FindDeadEnd(StageDriver& driver) {
    const auto front = FrontCanvas::Instance();
    const auto canGoOn = [&] {
        return StageDriver::IsAwaitingMove() || front->IsMode(Mode::GameEvent) || !driver.Controls().empty();
    };
    // The deadline is set once, on entry: from time 42 it is 52. Since canGoOn is asked first,
    // something that appears in the very last frame still counts.
    for (const double deadline = driver.engine().time + deadEndSeconds; !canGoOn(); driver.Step()) {
        if (driver.engine().time >= deadline) {
            return Format("a dead end: nothing to touch for {0} s in {1} and {2}", deadEndSeconds,
                          PuzzleMain::Instance()->State(), front->mode());
        }
    }
    return {};
}

// A cleared level that shows no result goes straight on to the next, so the outcome is taken as the flow passes.
void WatchForWin(GameOutcome& outcome) {
    // The observer keeps a reference to the outcome, which must therefore outlive the game.
    PuzzleMain::Instance()->Observe([] { return PuzzleMain::Instance()->State(); },
                                    [&](PuzzleMain::GameState state) {
                                        const auto status = StatusManager::Instance();
                                        if (!status || status->CheckStatus() != StatusCheckResult::Sucess) return;
                                        // The later states of a won game write the stars and the
                                        // score again, so the last ones seen stand; the moves are
                                        // taken in this one state.
                                        if (state == PuzzleMain::GameState::GameResultCheckBeforeWait)
                                            outcome.movesLeft = status->GetMoves();
                                        outcome.isWon = true;
                                        outcome.stars = PuzzleMain::Instance()->LastStarLevel();
                                        outcome.score = status->numScore;
                                    });
}

}  // namespace

// Returns at once when nobody talks. It loops because one talk may lead to another once the game
// has run on.
void TapThroughTalks(StageDriver& driver) {
    const auto isTalking = [] { return FrontCanvas::Instance()->IsMode(Mode::GameEvent); };
    while (isTalking()) {
        // The condition itself does the tapping, once each time it is asked and the talk is not
        // over.
        driver.StepUntil(
            [&] {
                // One tap too many would land on the board.
                const bool isOver = !isTalking() || FrontCanvas::Instance()->GetGameEventResult();
                if (!isOver) driver.Tap(driver.engine().screen.Size() / 2.0f);
                return isOver;
            },
            "end its talk");
        driver.RunUntilWaiting();
    }
}

// An empty list means that no fault was found, not that the stage was won: it also comes back at
// the turn limit and when the bot finds nothing to do.
std::vector<std::string> PlayStage(Bot bot, StageDriver& driver, Dice& dice) {
    for (int turn = 0; turn < (bot == Bot::monkey ? monkeyTurnLimit : turnLimit); ++turn) {
        if (bot != Bot::monkey) TapThroughTalks(driver);
        // The board is checked only while it awaits a move. If it does not, the stage is over for
        // the greedy and the random bot, but the monkey goes on touching whatever is there.
        if (StageDriver::IsAwaitingMove()) {
            if (auto faults = FindBoardFaults(); !faults.empty()) return faults;
        } else if (bot != Bot::monkey) {
            break;
        }
        if (!TakeTurn(bot, driver, dice)) break;
        driver.RunUntilWaiting();
        if (auto deadEnd = FindDeadEnd(driver)) return {*std::move(deadEnd)};
    }
    return {};
}

GameOutcome PlayBotGame(Bot bot, const LevelSource& level, Driver::Options options) {
    // Declared before the driver, so that it is destroyed after the game that writes to it.
    GameOutcome outcome;
    // The inverted seed gives the bot other rolls than the game, which gets the seed itself. It
    // must be read before the options are moved away below.
    Dice dice(~options.seed);
    StageDriver driver(std::move(options));
    try {
        PrepareBot(bot, driver, dice);
        if (bot != Bot::greedy && level.kind == LevelSource::Kind::RandomMap) FlipRareRules(dice);
        Start(driver, level, dice);
        WatchBoard();
        WatchForWin(outcome);
        outcome.faults = PlayStage(bot, driver, dice);
    } catch (const std::exception& failure) {
        outcome.faults.emplace_back(failure.what());
    }
    // Reached after a failure too, so a broken game still reports its time and its logged errors.
    outcome.seconds = driver.engine().time;
    for (const std::string& line : driver.errors()) {
        // For a level from a file, a line with "Block Kill Error:attach" in it becomes a remark;
        // the same line on a random map is a fault.
        const bool isExcused = level.kind == LevelSource::Kind::File && IsComplaintAboutAttachment(line);
        (isExcused ? outcome.remarks : outcome.faults).push_back(line);
    }
    return outcome;
}

}  // namespace hx::lab
