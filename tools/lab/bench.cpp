#include "lab/bench.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "data/game_env.h"
#include "lab/bot_game.h"
#include "lab/level_draft.h"
#include "lab/stage_driver.h"

namespace hx::lab {
namespace {

using Report = nlohmann::ordered_json;

constexpr int randomMaps = 20;
constexpr int reloads = 200;

// Nine by nine, with units and many kinds of mech.
const LevelDraft fullBoard{
    .rows = {"_________", "_[___u]_1_2_[___u]_", "__[___i]_R_[___c]__", "_4_ＢaＧ_5_", "_Y_____P_",
             "[_s__][_s__]__d__[_t__][_t__]", "_________", "rrrgggbbb", "yyy___ppp"},
    .goals = {{"Block_Red", 500}, {"Block_Green", 500}, {"Block_Blue", 500}},
    .moves = 50};

// Milliseconds by one of the system's clocks.
template <class Work>
double TimeOf(clockid_t clock, Work work) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

// A frame runs on one thread and waits for nothing, so that thread's own time leaves out only other programs.
double TimeOfFrame(Engine& engine) {
    return TimeOf(CLOCK_THREAD_CPUTIME_ID, [&] { engine.Step(); });
}

double Percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

double Megabytes(std::string_view statusField) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(statusField)) return std::stod(line.substr(statusField.size())) / 1024;
    }
    throw std::runtime_error("the system does not tell how much memory is in use");
}

void RequireNone(const std::vector<std::string>& faults) {
    if (!faults.empty()) throw std::runtime_error(faults.front());
}

// Every level once by each of the two bots that play properly, and some random maps.
void MeasureFrames(Report& report) {
    std::vector<double> times;
    double gameSeconds = 0;
    const auto timeFrame = [&](Driver& driver) {
        Engine& engine = driver.engine();
        const bool isLoading = engine.frame == 0 || engine.scene.IsReloading();
        const double time = TimeOfFrame(engine);
        if (isLoading) return;
        times.push_back(time);
        gameSeconds += engine.delta;
    };
    uint64_t seed = 0;
    const auto play = [&](Bot bot, const LevelSource& level) {
        RequireNone(PlayBotGame(bot, level, {.seed = ++seed, .runFrame = timeFrame}).faults);
    };
    for (const LevelSource& level : LevelSource::AllOwn()) {
        for (const Bot bot : {Bot::greedy, Bot::random}) play(bot, level);
    }
    for (int game = 0; game < randomMaps; ++game) play(Bot::random, LevelSource::RandomMaps());

    report["stepP50Us"] = Percentile(times, 50) * 1000;
    report["stepP99Us"] = Percentile(times, 99) * 1000;
    report["stepMaxUs"] = Percentile(times, 100) * 1000;
    report["timesRealTime"] = gameSeconds * 1000 / std::accumulate(times.begin(), times.end(), 0.0);
}

// Software OpenGL draws on several threads, so this is by the wall clock.
void MeasureDrawing(StageDriver& driver, Report& report) {
    std::vector<double> times;
    int drawCalls = 0;
    for (int frame = 0; frame < 120; ++frame) {
        driver.Step();
        times.push_back(TimeOf(CLOCK_MONOTONIC, [&] { driver.window().DrawNow(); }));
        drawCalls = std::max(drawCalls, driver.window().statistics().drawCalls);
    }
    report["drawMs"] = Percentile(times, 50);
    report["drawCalls"] = drawCalls;
}

// From the title over the map to a full board, some way into its game. Now and then a frame is drawn, so that the
// pictures and texts of all these are loaded.
void MeasureWithWindow(Report& report) {
    std::vector<double> reloadTimes;
    bool isDrawn = true;
    StageDriver driver({.runFrame = [&](Driver& running) {
        const bool isReloading = running.engine().scene.IsReloading();
        const double time = TimeOfFrame(running.engine());
        if (isReloading) reloadTimes.push_back(time);
        if (isDrawn && running.engine().frame % 20 == 0) running.window().DrawNow();
    }});
    driver.Settle();
    GameEnv::Instance()->OnGoMapButton();
    driver.Settle();
    const int levelId = driver.AddLevel(fullBoard.ToJson());
    driver.StartLevel(levelId);
    for (const Block::IVector2 cell : {Block::IVector2{1, 1}, {4, 1}, {7, 1}, {7, 0}}) {
        driver.TouchCell(cell);
        driver.Settle();
    }
    Report drawing;
    MeasureDrawing(driver, drawing);

    const double before = Megabytes("VmRSS:");
    isDrawn = false;
    for (int reload = 0; reload < reloads; ++reload) {
        driver.StartLevel(levelId);
        driver.window().DrawNow();
    }
    RequireNone(driver.errors());

    report["reloadMs"] = Percentile(reloadTimes, 100);
    report.update(drawing);
    report["rssMb"] = Megabytes("VmHWM:");
    report["rssGrowthMb"] = Megabytes("VmRSS:") - before;
}

}  // namespace

void Bench(bool isJson, std::ostream& out) {
    // The memory is measured first, before the times of all those frames are part of it.
    Report windowed, report;
    MeasureWithWindow(windowed);
    MeasureFrames(report);
    report.update(windowed);

    for (auto& figure : report) {
        if (figure.is_number_float()) figure = std::round(figure.get<double>() * 10) / 10;
    }
    if (isJson) {
        out << report.dump() << '\n';
        return;
    }
    for (const auto& figure : report.items()) out << fmt::format("{:<14}{:>9}\n", figure.key(), figure.value().dump());
}

}  // namespace hx::lab
