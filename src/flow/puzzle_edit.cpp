/*
 * Runs the two editor states of the top state machine. EditStart prepares the palette and the
 * field, then hands over to EditMove, which never changes the state and so runs again and again.
 * Each run handles one undo, one redo or one paint, in that order of preference.
 */
#include "data/game_env.h"
#include "data/level_map_object.h"
#include "engine/prelude.h"
#include "flow/puzzle_main.h"
#include "flow/screens/hud_canvas.h"
#include "framework/ctrl.h"
#include "framework/touch.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

void Paint(std::vector<Ref<Object>> blocks, Vec2 point) {
    // The first block is painted, and the touch areas of neighbours overlap.
    std::ranges::sort(blocks, {},
                      [point](const Ref<Object>& block) { return glm::distance(block->WorldPosition(), point); });
    const auto stage = StageManager::Instance();
    const auto layer = StatusManager::Instance()->GetNowEditPaletteLayer();
    const auto* objects = StatusManager::Instance()->GetNowEditPaletteObjects();
    if (!objects) return;

    // Without a chosen layer the palette's objects are not used: the four layers below each get
    // BlockRandom instead. The null check above still comes first, so a palette without objects
    // changes nothing in either case.
    if (layer) return stage->TapMapObject(blocks, *layer, *objects);
    for (const MapLayer erased : {MapLayer::Land, MapLayer::Back, MapLayer::Mid, MapLayer::Front}) {
        stage->TapMapObject(blocks, erased, {LevelMapObject::BlockRandom()});
    }
}

}  // namespace

Routine PuzzleMain::EditStart() {
    GameEnv::ChangeFps(30);
    StatusManager::Instance()->InitEditPalette();
    StageManager::Instance()->GravityMoveFlush();
    HUDCanvas::Instance()->EnableConfigButton(true);
    state = GameState::EditMove;
    co_return;
}

Routine PuzzleMain::EditMove() {
    CheckPauseKey();
    if (Qento::Ctrl::EdgeCancel() || StatusManager::Instance()->TrgUndo()) {
        Log::Info("Undo: {0}", StageManager::Instance()->UndoEdit());
    } else if (StatusManager::Instance()->TrgRedo()) {
        Log::Info("Redo: {0}", StageManager::Instance()->RedoEdit());
    } else if (Qento::Touch::IsTouchExit()) {
        if (const Hits hits = HitsUnderFinger(); !hits.blocks.empty()) Paint(hits.blocks, hits.point);
        Qento::Touch::Instance()->DebugDumpLastState();
    }
    co_return;
}

}  // namespace hx
