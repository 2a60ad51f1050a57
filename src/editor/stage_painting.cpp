/*
 * Paints the cells of a level and lets the steps be replayed. TapMapObject picks the next object
 * of a list, PutMapObject takes a given one, and both end in PutMapObjectCore, which changes the
 * block on the field and the level's map together. A normal edit is recorded on doStack with the
 * object put and the one removed; Replay moves such steps between two stacks through the same core
 * without recording them anew.
 */
#include "board/block_ctrl.h"
#include "board/mech_db.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "engine/ui/label.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

// Only the first touched object counts, and at() throws if there is none. A fringe block gives
// null, which both callers take as nothing to paint.
Ref<BlockCtrl> BlockToPaint(const std::vector<Ref<Object>>& touched) {
    const auto block = touched.at(0)->Get<BlockCtrl>();
    return block->isFringe ? nullptr : block;
}

// A colour that the deck lacks leaves the block as it is.
void ChangeBlock(BlockCtrl& block, Block::Color color) { block.Change(DeckManager::Instance()->GetUnit(color)); }

// Only mechs and units are attached to a block, so for other objects there is nothing to take off.
void RemoveMapObj(BlockCtrl& block, LevelMapObject mapObj) {
    const LevelMapObjectPair pair = mapObj.ToPair();
    if (pair.type == LevelMapObjectType::Mech) block.VanishAttachMech(MechType(pair.enumStr));
    if (pair.type == LevelMapObjectType::Unit) block.VanishAttachUnit();
}

// Shows what the map says of the block, where that is not simply its colour.
void ShowMapImage(BlockCtrl& block, MapLayer layer, LevelMapObject obj) {
    if (obj == LevelMapObject::BlockEmpty()) {
        block.ChangeImage("block_emp");
    } else if (layer == MapLayer::Mid && obj.ToPair().color() == Block::Color::Colorless) {
        block.ChangeImage("block_rnd");
    }
}

}  // namespace

void StageManager::TapMapObject(const std::vector<Ref<Object>>& directObjs, MapLayer layer,
                                const std::vector<LevelMapObject>& objs) {
    const auto block = BlockToPaint(directObjs);
    if (!block) return;
    const auto current = LevelDesignManager::Instance()->GetLevelMapObjXY(levelId, block->mx, block->my, layer);
    // With objs {A, B, C}, B is at 1 and leads to 2, which is C. C leads to 3, past the end, and
    // so back to A. An object that is not in the list is found at 3, leads to 4, and starts at A
    // too. An empty list makes at(0) throw.
    const size_t next = std::ranges::find(objs, current.value()) - objs.begin() + 1;
    const bool startsOver = current == LevelMapObject::BlockRandom() || next >= objs.size();
    PutMapObject(directObjs, layer, objs.at(startsOver ? 0 : next));
}

void StageManager::PutMapObject(const std::vector<Ref<Object>>& directObjs, MapLayer layer, LevelMapObject obj) {
    if (const auto block = BlockToPaint(directObjs)) PutMapObjectCore(*block, layer, obj, true);
}

void StageManager::PutMapObjectCore(BlockCtrl& block, MapLayer layer, LevelMapObject obj, bool isNormalEdit) {
    const auto levels = LevelDesignManager::Instance();
    const Block::IVector2 cell = block.addr();

    // An object without a colour leaves the block's own colour alone.
    if (const Block::Color color = obj.ToPair().color(); color != Block::Color::Colorless) ChangeBlock(block, color);
    const LevelMapObject removed = levels->SetLevelMapObjXY(levelId, cell.x, cell.y, layer, obj).value();
    // The old object goes before the new one is attached. Both may be units or mechs of the same
    // type, and the removal is told no more than that.
    RemoveMapObj(block, removed);
    CreateAndAttachMapObj(block, obj);
    block.TransitMoveFlush(intervalMax);
    Log::Info("PutMapObjectCore({0},{1},{2})", cell, layer, obj);

    if (layer == MapLayer::Land) {
        if (GameEnv::Instance()->isAutoTile) ChangeAutoTileWithAround(cell);
        if (GameEnv::Instance()->isMaskBgTile) ChangeBgMask(cell.x, cell.y);
    }
    // A new edit makes the undone steps invalid, so they are dropped. Replay passes false, or each
    // undo would record itself and empty the stack it is filling.
    if (isNormalEdit) {
        doStack.push_back({cell, layer, obj, removed});
        redoStack.clear();
    }
    ShowMapImage(block, layer, obj);

    LevelMapData& map = *levels->GetLevelMap(levelId);
    map.MapObjsToMapLines();
    Log::Info("{0},{1}:{2}=Line{3}, org{4}", cell.x, cell.y, obj, map.mapLines[Block::fieldH - cell.y - 1],
              map.mapObjs[cell.y][cell.x][layer]);
    StatusManager::Instance()->txtEditInfo->text = Format("{0}:{1}", cell, obj.ToName());
}

// A cell that was empty or a hole when the field was made has only a void block, which is painted like any other. A
// step whose cell has no block at all is lost.
bool StageManager::Replay(std::vector<DoParam>& from, std::vector<DoParam>& to, LevelMapObject DoParam::* obj) {
    // The member pointer obj says which object of the step is put. If B was painted over A,
    // undoing puts A and redoing puts B.
    if (from.empty()) return false;
    const DoParam step = from.back();
    from.pop_back();
    const auto block = SearchBlock(step.addr.x, step.addr.y, false, true);
    if (!block) return false;
    PutMapObjectCore(*block, step.layer, step.*obj, false);
    // The step is passed on unchanged, since it holds both objects and so serves either direction.
    to.push_back(step);
    return true;
}

void StageManager::CreateAndAttachMapObj(BlockCtrl& block, LevelMapObject mapObj) {
    const LevelMapObjectPair pair = mapObj.ToPair();
    if (pair.type == LevelMapObjectType::Unit) {
        const auto unit = DeckManager::Instance()->GetUnitOfSize(pair.color(), Block::GetSMLType(pair.enumStr));
        // If the deck has no such unit, nothing is attached, though the map already holds the
        // object.
        if (unit) CreateChargedUnit(unit, block, Block::InterType::Gravity);
    } else if (pair.type == LevelMapObjectType::Mech) {
        const MechData* mech = MasterManager::Instance()->mechDb->GetMechDataFromType(MechType(pair.enumStr));
        block.AddAttachMech(CreateMech(mech, block.mx, block.my));
    }
}

void StageManager::ChangeAutoTileWithAround(Block::IVector2 addr) {
    for (const auto neighbor : Block::GetAroundBlockAddresses(addr)) ChangeAutoTile(neighbor.x, neighbor.y);
    ChangeAutoTile(addr.x, addr.y);
}

}  // namespace hx
