#pragma once

#include <functional>
#include <vector>

#include "flow/frame_readout.h"
#include "framework/state_behaviour.h"
#include "stage/touch_records.h"

namespace hx {

enum class PuzzleGameState {
    Attention,
    Title,
    TitleTouchBranch,
    Accept,
    RestartBranch,
    ModeSelect,
    StageSelect,
    ChapterMap,
    GameSetup,
    StagePreview,
    CreateField,
    CreateFieldWait,
    TutorialStart,
    GameEvent,
    GameStart,
    GameMove,
    Shuffle,
    BlockMove,
    GameResultCheckBeforeWait,
    GameResultCheck,
    LumivexWait,
    GameResult,
    GameResultWait,
    ExtraMove,
    Restart,
    HeartBreak,
    ReturnMap,
    EditStart,
    EditMove
};

// The top state machine: leads the player from the title through the map and a stage to its result. It stands still
// while a menu is open. A routine that ends without changing the state runs again, which is how states poll.
class PuzzleMain : public StateBehaviour<PuzzleGameState>, public Registered<PuzzleMain> {
public:
    using GameState = PuzzleGameState;
    using GameMoveState = hx::GameMoveState;

    GameState State() const { return state; }
    void State(GameState next) { state = next; }
    int GameCounter() const { return gameCounter; }

    // Requests from screens. They take effect when the running routine ends.
    void TransitRestartTo(int levelId);
    // Without decStamina the replay is free.
    void TransitRestart(bool decStamina);
    void TransitExtraMove() { state = GameState::ExtraMove; }
    void TransitHeartBreak() { state = GameState::HeartBreak; }
    void TransitReturnMap() { state = GameState::ReturnMap; }
    void TransitRetireToMap();

    // Prepares the deck, the goals and the field of the current level.
    void GameSetup_Core();

    int CalcStarLevel() const;
    int CalcSuccessNextLevelId();
    // Negative when the last clear leads nowhere.
    int GetSuccessNextLevelId() const { return successNextLevelId; }
    int LastStarLevel() const { return lastStarLevel; }

private:
    // What lies under the finger.
    struct Hits {
        Vec2 point;
        int count = 0;
        bool inField = false;
        std::vector<Ref<Object>> blocks;
    };

    void OnCreate() override { Register(); }
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    int StepOrder() const override { return -2; }
    void AddStates();

    static Routine CloseCurtain();
    static Routine OpenCurtain();
    Routine Poll(std::function<bool()> hasResult);
    static void CheckPauseKey();
    static Hits HitsUnderFinger();
    static void BreakStreak();

    // puzzle_front.cpp
    Routine Attention();
    Routine Title();
    Routine TitleTouchBranch();
    Routine Accept();
    Routine RestartBranch();
    Routine ModeSelect();
    Routine StartEditing(bool isNew);
    Routine StageSelect();
    Routine ChapterMapUI();

    // puzzle_play.cpp
    Routine GameSetup();
    Routine StagePreview();
    Routine CreateField();
    Routine CreateFieldWait();
    Routine TutorialStart();
    Routine GameEvent();
    Routine GameStart();
    Routine GameMove();
    void DispatchTouch();
    Routine Shuffle();
    Routine BlockMove();

    // puzzle_result.cpp
    Routine GameResultCheckBeforeWait();
    Routine GameResultCheck();
    Routine LumivexWait();
    Routine GameResult();
    void RecordClear();
    Routine GameResultWait();
    Routine ExtraMove();
    Routine Restart();
    Routine HeartBreak();
    Routine ReturnMap();

    // puzzle_edit.cpp
    Routine EditStart();
    Routine EditMove();

    GameState state = GameState::Attention;
    int gameCounter = 0;
    FrameReadout readout;
    // The chapter map has opened the stage preview by itself.
    bool stagePreviewFromUI = false;
    GameMoveState gameMoveState = GameMoveState::Idle;
    int successNextLevelId = -1;
    int lastStarLevel = 0;
};

}  // namespace hx
