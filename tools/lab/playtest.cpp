/*
 * Plays many bot games in workers and sums them up by level. Playtest numbers all games in one
 * row, derives the level and the seed of each from its number, and gets each outcome back as JSON
 * text. Once all are back it walks them in that order, adds each to the Tally of its level and
 * writes out the faults and remarks. The tallies then go into one line of JSON or a table, and the
 * return value tells whether every game was without a fault.
 */
#include "lab/playtest.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "lab/bot_game.h"
#include "lab/workers.h"

namespace hx::lab {

// Outcomes travel as text, so a field of GameOutcome that is not listed here would come back with
// its default value.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameOutcome, isWon, stars, score, movesLeft, seconds, faults, remarks)

namespace {

using Value = nlohmann::ordered_json;

// One fault tends to bring a flood of others.
constexpr size_t linesPerGame = 5;

// The games of one level. The stars, the scores and the moves left are those of its wins.
struct Tally {
    int games = 0;
    double seconds = 0;
    std::array<int, 4> stars{};
    std::vector<int> scores;
    std::vector<int> movesLeft;

    // Lost games count in the games and the seconds only. Scores and moves left are added in
    // pairs, so the same index in both lists means the same win, and the length of either is the
    // number of wins.
    void Add(const GameOutcome& outcome) {
        ++games;
        seconds += outcome.seconds;
        if (!outcome.isWon) return;
        // at() throws for a number of stars outside 0 to 3 instead of writing past the array.
        ++stars.at(outcome.stars);
        scores.push_back(outcome.score);
        movesLeft.push_back(outcome.movesLeft);
    }
};

// Works on its own copy, so the tally keeps the order of its wins. The values 9, 1, 7, 3, 5 are
// sorted to 1, 3, 5, 7, 9, and the indexes 1, 2 and 3 give "3/5/7". With one value all three are
// the same.
std::string Quartiles(std::vector<int> values) {
    if (values.empty()) return "-";
    std::ranges::sort(values);
    return fmt::format("{}/{}/{}", values[values.size() / 4], values[values.size() / 2], values[values.size() * 3 / 4]);
}

std::vector<LevelSource> ChosenLevels(const PlaytestOptions& options) {
    std::vector<LevelSource> levels;
    for (const std::string& name : options.levels) levels.push_back(LevelSource::Named(name));
    if (options.hasRandomMaps) levels.push_back(LevelSource::RandomMaps());
    return levels.empty() ? LevelSource::AllOwn() : levels;
}

void Complain(std::ostream& out, std::string_view kind, const std::vector<std::string>& lines, const LevelSource& level,
              uint64_t seed) {
    // The limit holds for each call, so a game may print five faults and five remarks besides.
    for (size_t i = 0; i < std::min(lines.size(), linesPerGame); ++i) {
        out << fmt::format("{}: seed {}, level {} ({}): {}\n", kind, seed, level.id, level.name, lines[i]);
    }
}

void WriteJson(std::ostream& out, const std::vector<LevelSource>& levels, const std::vector<Tally>& tallies, int games,
               int faults, bool listsWins) {
    Value report{{"games", games}, {"faults", faults}, {"levels", Value::array()}};
    for (size_t i = 0; i < levels.size(); ++i) {
        report["levels"].push_back({{"id", levels[i].id},
                                    {"name", levels[i].name},
                                    {"group", levels[i].group},
                                    {"games", tallies[i].games},
                                    {"wins", tallies[i].scores.size()},
                                    {"stars", tallies[i].stars}});
        if (listsWins)
            report["levels"].back().update({{"scores", tallies[i].scores}, {"movesLeft", tallies[i].movesLeft}});
    }
    out << report.dump() << '\n';
}

void WriteTable(std::ostream& out, const std::vector<LevelSource>& levels, const std::vector<Tally>& tallies, int games,
                int faults) {
    // fmt checks a format at compile time, so this has to be constexpr. The header goes through
    // the same format as the numbers, which is why the columns name widths but no number types.
    constexpr auto row = "{:>7}  {:<14} {:>5} {:>5}  {:<16} {:<11} {}\n";
    out << fmt::format(row, "level", "name", "games", "wins", "stars 0/1/2/3", "moves left", "score (quartiles)");
    double seconds = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const Tally& tally = tallies[i];
        seconds += tally.seconds;
        // The stars are joined into one string first, so that the column width applies to the
        // whole and not to each number.
        out << fmt::format(row, levels[i].id, levels[i].name, tally.games, tally.scores.size(),
                           fmt::format("{}", fmt::join(tally.stars, "/")), Quartiles(tally.movesLeft),
                           Quartiles(tally.scores));
    }
    out << fmt::format("{:.0f} minutes of game time\n{} games, {} with a fault\n", seconds / 60, games, faults);
}

}  // namespace

bool Playtest(const PlaytestOptions& options, std::ostream& out, std::ostream& complaints) {
    const auto levels = ChosenLevels(options);
    const int games = int(levels.size()) * options.games;
    const auto levelOf = [&](int game) { return game / options.games; };
    // With 3 games a level and the seed 1, game 7 is on level 7 / 3 = 2 and has the seed 1 + 7 % 3
    // = 2. Every level thus meets the same seeds, and a complaint names all that is needed to play
    // its game again.
    const auto seedOf = [&](int game) { return options.seed + game % options.games; };
    const auto lines = RunInWorkers(games, options.jobs, [&](int game) {
        const nlohmann::json outcome =
            PlayBotGame(options.bot, levels[levelOf(game)], {.seed = seedOf(game), .isDev = options.isDev});
        // Text that is not valid UTF-8 would make dump throw. Replacing the bad bytes keeps the
        // outcome, faults included.
        return outcome.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    });

    std::vector<Tally> tallies(levels.size());
    int faults = 0;
    // Going through the games by number keeps the report in the same order however many jobs ran.
    for (int game = 0; game < games; ++game) {
        // A game that brought back no line still counts as played, with one fault of its own.
        const auto outcome = lines[game] ? nlohmann::json::parse(*lines[game]).get<GameOutcome>()
                                         : GameOutcome{.faults = {"the game crashed or hung"}};
        tallies[levelOf(game)].Add(outcome);
        // Counts games and not fault lines, so a game with five faults adds 1.
        faults += int(!outcome.faults.empty());
        Complain(complaints, "fault", outcome.faults, levels[levelOf(game)], seedOf(game));
        Complain(complaints, "remark", outcome.remarks, levels[levelOf(game)], seedOf(game));
    }
    if (options.isJson) {
        WriteJson(out, levels, tallies, games, faults, options.listsWins);
    } else {
        WriteTable(out, levels, tallies, games, faults);
    }
    return faults == 0;
}

}  // namespace hx::lab
