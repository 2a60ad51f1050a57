#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/backend/curl_http.h"
#include "engine/backend/log_file.h"
#include "engine/backend/size_option.h"
#include "lab/commands.h"
#include "lab/driver.h"

namespace hx::lab {
namespace {

void Drive(Driver::Options options, bool isVerbose) {
    const Log::Listener terminal(isVerbose ? Log::Level::Info : Log::Level::Error, WriteToTerminal);
    options.http = OpenCurlHttp();
    Driver driver(std::move(options));
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty()) std::cout << Execute(driver, line) << std::endl;
    }
}

void AddDrive(CLI::App& app) {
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

}  // namespace
}  // namespace hx::lab

int main(int argc, char** argv) try {
    CLI::App app("The test bench: the game without a window, stepped as fast as it will go.", "hexfable-lab");
    app.require_subcommand(1);
    hx::lab::AddDrive(app);
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "hexfable-lab: " << error.what() << '\n';
    return 1;
}
