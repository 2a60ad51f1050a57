#include "fuzz/target.h"

#include "lab/bots.h"

namespace hx::fuzz {
namespace {

// It is left standing at the exit, when the statics that a game needs for its end may be gone.
lab::StageDriver* game = nullptr;

}  // namespace

lab::StageDriver& Game() {
    if (!game) ResetGame();
    return *game;
}

void ResetGame() {
    delete game;
    game = new lab::StageDriver(lab::Driver::Options{});
    game->Boot();
}

bool IsWorthPlaying(std::string_view input) { return std::hash<std::string_view>()(input) % 128 == 0; }

void PlayLevel(const std::string& json) {
    ResetGame();
    Game().StartLevel(Game().AddLevel(json));
    Dice dice(1);
    for (int turn = 0; turn < 3; ++turn) lab::TakeTurn(lab::Bot::monkey, Game(), dice);
    Game().RunUntilWaiting();
    ResetGame();
}

void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

}  // namespace hx::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    hx::fuzz::Try({data, size});
    return 0;
}
