/*
 * Builds the command line of the test bench and runs the one subcommand that was chosen. Each Add
 * function registers a subcommand, binds its options to static variables and sets a callback, and
 * CLI11 runs that callback during the parse, once the options are filled in. The games therefore
 * run inside CLI11_PARSE. A parse error or a failed playtest becomes an exit code there, while
 * other exceptions travel on to the handler of main.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/backend/curl_http.h"
#include "engine/backend/log_file.h"
#include "engine/backend/size_option.h"
#include "lab/bench.h"
#include "lab/campaign_run.h"
#include "lab/commands.h"
#include "lab/kills.h"
#include "lab/playtest.h"
#include "lab/stage_driver.h"

namespace hx::lab {
namespace {

void Drive(Driver::Options options, bool isVerbose) {
    // Both listeners are locals and must live until RunCommands returns. Standard output carries
    // the answers, so log lines have to stay out of it.
    const Log::Listener terminal(isVerbose ? Log::Level::Info : Log::Level::Error, WriteToTerminal);
    std::optional<Log::Listener> file;
    // Only a data folder named by the caller gets a log file. Without one the path would be a bare
    // file name in the current directory.
    if (!options.dataDir.empty()) file.emplace(Log::Level::Info, FileSink(options.dataDir / "hexfable.log"));
    options.http = OpenCurlHttp();
    RunCommands(options, std::cin, std::cout);
}

void AddDrive(CLI::App& app) {
    // The parser keeps references to these and fills them in after this function has returned, so
    // they have to be static. That is also why the callback can use them without a capture.
    static Driver::Options options;
    static bool isVerbose = false;
    CLI::App* drive = app.add_subcommand("drive", "Read a command a line, and answer each with a line of JSON");
    drive->add_option("--seed", options.seed, "The seed of the game's dice");
    drive
        ->add_option_function<std::string>(
            "--size", [](const std::string& text) { options.size = ParseSizeOption(text); }, "The size of the screen")
        ->type_name("WxH");
    drive->add_option("--lang", options.language, "The device's language")->check(CLI::IsMember({"ja", "en"}));
    drive->add_option("--data-dir", options.dataDir, "Where the save is kept")->type_name("DIR");
    drive->add_flag("--dev", options.isDev, "Start with the debug menu and the beta menu on");
    drive->add_flag("--verbose", isVerbose, "Write the whole log to the error stream");
    drive->callback([] { Drive(options, isVerbose); });
}

void AddPlaytest(CLI::App& app) {
    static PlaytestOptions options;
    CLI::App* playtest = app.add_subcommand("playtest", "Let a bot play levels by touch, and check the board");
    // The check runs before the function that stores the bot, so ParseEnum gets only listed names
    // and its result can be dereferenced. A name added to the list has to be one of Bot's too.
    playtest
        ->add_option_function<std::string>(
            "--bot", [](const std::string& name) { options.bot = *ParseEnum<Bot>(name); },
            "Who plays; greedy by default")
        ->check(CLI::IsMember({"greedy", "random", "monkey"}));
    playtest->add_option("--games", options.games, "The games of each level")->check(CLI::Range(1, 1'000'000));
    playtest->add_option("--level", options.levels, "A level to play; all by default")->type_name("ID|FILE");
    playtest->add_flag("--random-maps", options.hasRandomMaps, "Play a new random map in every game");
    playtest->add_flag("--dev", options.isDev, "Play with the debug menu and the beta menu on");
    playtest->add_option("--seed", options.seed, "The seed of a level's first game; the others count on from it");
    playtest->add_option("--jobs", options.jobs, "The games played side by side")->check(CLI::Range(1, 256));
    playtest->add_flag("--json", options.isJson, "Report as a line of JSON");
    // needs looks its option up by name at once, so "--json" has to be registered first.
    playtest->add_flag("--wins", options.listsWins, "List every win's score and moves left")->needs("--json");
    playtest->callback([] {
        // CLI11_PARSE catches this and makes it the exit code 1 without printing more, as Playtest
        // has already written its faults.
        if (!Playtest(options, std::cout, std::cerr)) throw CLI::RuntimeError(1);
    });
}

void AddCampaign(CLI::App& app) {
    static Driver::Options options;
    // The largest int means in practice that the campaign runs to its end.
    static int stages = std::numeric_limits<int>::max();
    CLI::App* campaign = app.add_subcommand("campaign", "Play a fresh save by touch, from the title to the last stage");
    campaign->add_option("--seed", options.seed, "The seed of the game's dice");
    campaign->add_option("--stages", stages, "Stop after so many, the tutorial's included")->check(CLI::PositiveNumber);
    campaign->callback([] {
        // The driver is made inside the callback, so no game is started when another subcommand
        // was chosen.
        StageDriver driver(options);
        PlayCampaign(driver, stages, std::cout);
    });
}

void AddBench(CLI::App& app) {
    static bool isJson = false;
    CLI::App* bench = app.add_subcommand("bench", "Measure the time and the memory that a fixed set of games takes");
    bench->add_flag("--json", isJson, "Report as a line of JSON");
    bench->callback([] { Bench(isJson, std::cout); });
}

void AddKills(CLI::App& app) {
    static int count = 200;
    CLI::App* kills = app.add_subcommand("kills", "Kill the game while it saves, and check what each restart finds");
    // The range keeps out 0, with which the command would report success without having tested
    // anything.
    kills->add_option("--count", count, "How often")->check(CLI::Range(1, 1'000'000));
    kills->callback([] { KillWhileSaving(count, std::cout); });
}

}  // namespace
}  // namespace hx::lab

// The try block spans the whole body, so a level that cannot be read or a fault thrown by
// KillWhileSaving ends in one line on the error stream and the exit code 1.
int main(int argc, char** argv) try {
    CLI::App app("The test bench: the game without a window, stepped as fast as it will go.", "hexfable-lab");
    // Exactly one subcommand has to be given; none at all is a parse error.
    app.require_subcommand(1);
    hx::lab::AddDrive(app);
    hx::lab::AddPlaytest(app);
    hx::lab::AddCampaign(app);
    hx::lab::AddBench(app);
    hx::lab::AddKills(app);
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "hexfable-lab: " << error.what() << '\n';
    return 1;
}
