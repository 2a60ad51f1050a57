/*
 * Reads the command line and runs the chosen subcommand: baking art, baking sound or drawing a
 * contact sheet. The options write into variables shared by the subcommands, which works because
 * exactly one subcommand is accepted. The work runs in callbacks during parsing, so an exception
 * from baking reaches the handler around main, which prints it and returns 1.
 */
#include <fmt/format.h>
#include <glib.h>

#include <CLI/CLI.hpp>

#include "bake/art.h"
#include "bake/sound.h"

int main(int argc, char** argv) try {
    using namespace hx::bake;

    CLI::App app("Turns the authored art and sound into what the game loads.", "hexfable-bake");
    app.require_subcommand(1);

    fs::path sources;
    fs::path target;
    fs::path cache = fs::path(g_get_user_cache_dir()) / "hexfable-bake";
    const auto addBaking = [&](const char* name, const char* description, auto* bake) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("sources", sources, "The folder to read")->required()->check(CLI::ExistingDirectory);
        command->add_option("-o,--output", target, "The folder to fill; its other files are removed")->required();
        command->add_option("--cache", cache, "Where baked files are kept for other build folders");
        // bake is captured by value because it is a parameter of addBaking and gone by the time
        // the callback runs; the paths live in main and can be references. Output is built inside
        // the callback, so no folder is created before the arguments have been accepted.
        command->callback([&, bake] { bake(sources, Output(target, cache)); });
    };
    addBaking("art", "Bake SVG sheets into texture pages", BakeArt);
    addBaking("sound", "Bake ABC tunes into sound files", BakeSound);

    std::vector<fs::path> sheets;
    double scale = 2;
    CLI::App* contact = app.add_subcommand("contact", "Show the pictures of some sheets side by side");
    contact->add_option("sheets", sheets, "SVG sheets")->required()->check(CLI::ExistingFile);
    contact->add_option("-o,--output", target, "The PNG file to write")->required();
    contact->add_option("--scale", scale, "Pixels for each reference pixel")->check(CLI::Range(0.1, 8.0));
    contact->callback([&] { WriteContactSheet(sheets, scale, target); });

    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
