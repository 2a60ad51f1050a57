#pragma once

#include "flow/frame_readout.h"
#include "framework/state_behaviour.h"

namespace hx {

enum class KovoGameState { GameSetup, GameStart, GameBeginLine, GameMove, GameResult };

// The skeleton of a top state machine: it walks from its set-up to an idle move state. The scene does not place it.
class KovoGameMain : public StateBehaviour<KovoGameState> {
public:
    using GameState = KovoGameState;

    GameState State() const { return state; }
    void State(GameState next) { state = next; }
    int GameCounter() const { return gameCounter; }

private:
    void OnStart() override;
    void OnFrame() override;
    Routine GoTo(GameState next);

    GameState state = GameState::GameSetup;
    int gameCounter = 0;
    FrameReadout readout;
};

}  // namespace hx
