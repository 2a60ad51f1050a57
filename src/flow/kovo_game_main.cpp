/*
 * Registers a routine for each state it uses at the start, then drives them once a frame and
 * prints the readout. GoTo only stores the next state, which a later updateState call receives.
 */
#include "flow/kovo_game_main.h"

#include "engine/prelude.h"

namespace hx {

void KovoGameMain::OnStart() {
    using enum GameState;
    initState([this] {
        addState(GameSetup, [this] { return GoTo(GameStart); });
        addState(GameStart, [this] { return GoTo(GameMove); });
        addState(GameMove, [] { return Routine(); });
        addState(GameResult, [] { return Routine(); });
        state = GameSetup;
    });
}

void KovoGameMain::OnFrame() {
    ++gameCounter;
    updateState(state);
    readout.Print(EnumName(stateState), stateTimeWait, EnumName(state));
}

Routine KovoGameMain::GoTo(GameState next) {
    state = next;
    co_return;
}

}  // namespace hx
