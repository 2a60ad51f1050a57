/*
 * Builds the playing field from level data and keeps its backdrop and draw order up to date.
 * PrepareField reads the map into FIELD_DATA, one entry for each cell including the fringe, and
 * checks the goals against it. CreateField then makes the blocks, units and mechs from that data,
 * so it has to run afterwards. It ends in Phase::Idle when editing, and otherwise starts the first
 * supply drop.
 */
#include <algorithm>

#include "board/bg_ctrl.h"
#include "board/block_ctrl.h"
#include "board/mech_ctrl.h"
#include "board/mech_db.h"
#include "board/unit_ctrl.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/level_map_data.h"
#include "data/master_manager.h"
#include "engine/prelude.h"
#include "flow/screens/hud_canvas.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

constexpr std::array mapLayers{MapLayer::Land, MapLayer::Back, MapLayer::Mid, MapLayer::Front};

// The field and the ring of fringe cells around it, row by row from the bottom.
std::vector<Block::IVector2> CellsWithFringe() {
    // Both loops run one cell past each edge, so a field of 7 by 9 gives 9 by 11, or 99 cells.
    std::vector<Block::IVector2> cells;
    for (int y = -1; y <= Block::fieldH; ++y) {
        for (int x = -1; x <= Block::fieldW; ++x) cells.push_back({x, y});
    }
    return cells;
}

// Needs fd.blockColor to be set already, since the deck is asked for a unit of that colour.
void ReadMapUnit(StageManager::FieldData& fd, const std::string& name) {
    fd.unit = DeckManager::Instance()->GetUnitOfSize(fd.blockColor, Block::GetSMLType(name));
    if (fd.unit) return;
    Log::Warning("map unit {0} is left out: the deck has no unit of its colour", name);
    // Colorless makes CreateMapObj put a random block here in place of the unit's colour.
    fd.blockColor = Block::Color::Colorless;
}

StageManager::FieldData ReadMapCell(const MapPile& pile) {
    StageManager::FieldData fd;
    fd.isFringe = pile.IsFringe();
    if (fd.isFringe) return fd;
    fd.blockColor = pile.GetColor();
    fd.isBasic = pile.IsBasic();
    for (const MapLayer layer : mapLayers) {
        const auto pair = LevelMapObjectAnalyze::GetPair(pile[layer]);
        if (pair.type == LevelMapObjectType::Unit) {
            ReadMapUnit(fd, pair.enumStr);
        } else if (pair.type == LevelMapObjectType::Mech) {
            // The slot is the layer's own number, which CreateAndAttachMapObj uses to find the
            // mech again.
            fd.mechs[size_t(layer)] = MasterManager::Instance()->mechDb->GetMechDataFromType(MechType(pair.enumStr));
        } else if (pile[layer] == LevelMapObject::BlockEmpty()) {
            fd.isEmpty = true;
        }
    }
    return fd;
}

}  // namespace

bool StageManager::FieldData::isVoid() const {
    return std::ranges::any_of(mechs, [](const MechData* mech) { return mech && mech->unplayable(); });
}

Routine StageManager::PrepareField() {
    FIELD_DATA = CreateFieldData(levelId);
    // The goals must have been submitted for this level beforehand, or the lookup fails.
    CheckNorma(checkedNormas.at(levelId), FIELD_DATA);
    phase(Phase::None);
    co_return;
}

// A level without a map is played on the bare outline.
StageManager::FieldDataMap StageManager::CreateFieldData(int id) const {
    // Declared out here because the map pointer may refer to it until the last cell is read.
    LevelMapData outline;
    LevelMapData* map = LevelDesignManager::Instance()->GetLevelMap(id);
    if (!map) map = &outline;
    LevelMapTemplate::OverwriteWithTemplate(map->mapObjs, map->type);

    FieldDataMap fieldData;
    for (const auto cell : CellsWithFringe()) {
        if (Block::IsValidAddr(cell)) {
            fieldData[cell] = ReadMapCell(map->mapObjs.at(cell.y).at(cell.x));
        } else {
            // Cells outside the valid outline still get an entry, so CreateField can look up every
            // cell it visits.
            fieldData[cell].isFringe = true;
        }
    }
    return fieldData;
}

Routine StageManager::CreateField() {
    InitPollingFieldObjectTransform();
    BLOCKS = FBLOCKS = VBLOCKS = {};
    UNITS.clear();
    fieldAddrs.clear();
    lastFound = {};
    for (const auto cell : CellsWithFringe()) {
        if (const FieldData& fd = FIELD_DATA.at(cell); fd.isFringe) {
            CreateBlock(std::nullopt, cell.x, cell.y, true, false);
        } else {
            CreateMapObj(cell.x, cell.y, fd);
            // Fringe cells stay out of this list, so RenewPlaceholders never fills them.
            fieldAddrs.push_back(cell);
        }
    }
    co_yield nextFrame;

    CreateDropRouteMap();
    UpdateBlockClusterInfo();
    UpdateBgTile();
    if (IsEditing()) {
        for (const auto& placeholder : VBLOCKS) placeholder->TransitMoveFix(false, false);
        phase(Phase::Idle);
        co_return;
    }
    // Marks the current step, so the opening drop cannot make mechs spread before the player has
    // moved.
    NoGrowthZombieThisStep();
    StatusManager::Instance()->StartStockScore(false);
    同一プレイ内スキル使用回数 = 0;
    // Stays set through the first drop and whatever it sets off, until EndChain clears it.
    isBlockMoving = true;
    phase(Phase::PseudoPhysicsSupplyDrop);
}

void StageManager::CreateMapObj(int x, int y, const FieldData& fd) {
    Ref<BlockCtrl> block;
    // A hole or an empty cell gets a placeholder and not a live block. This test comes first, so a
    // colour on such a cell is ignored.
    if (fd.isVoid() || fd.isEmpty) {
        block = CreateBlock(std::nullopt, x, y, false, true);
    } else if (fd.blockColor == Block::Color::Colorless) {
        block = CreateRandomBlockByDesign(x, y);
    } else {
        block = CreateBlock(fd.blockColor, x, y, false, false);
    }
    if (IsEditing() && (fd.isBasic || fd.isEmpty)) block->ChangeImage(fd.isBasic ? "block_rnd" : "block_emp");
    for (const MapLayer layer : mapLayers) CreateAndAttachMapObj(*block, fd, layer);
}

void StageManager::CreateAndAttachMapObj(BlockCtrl& block, const FieldData& fd, MapLayer layer) {
    // ReadMapCell may take the unit from any layer, but it is placed only on the Mid pass, and so
    // only once. A mech in the Mid slot is then passed over.
    if (layer == MapLayer::Mid && fd.unit) {
        // Nothing could ever reach a unit that was painted on a hole.
        if (!block.isVoid || IsEditing()) CreateChargedUnit(fd.unit, block, Block::InterType::Gravity);
    } else if (const MechData* mech = fd.mechs[size_t(layer)]) {
        block.AddAttachMech(CreateMech(mech, block.mx, block.my));
    }
}

void StageManager::InitPollingFieldObjectTransform() {
    const auto hud = HUDCanvas::Instance();
    if (!hud || !hud->gameField) return;
    // If the HUD area is gone, the stage's own position is reported, so it stays where it is.
    Observe([this, area = hud->gameField] { return (area ? *area : object()).WorldPosition(); },
            [this](Vec2 position) {
                object().SetWorldPosition(position);
                Log::Info("StageManager pos update");
            });
}

void StageManager::UpdateBgTile() {
    const auto env = GameEnv::Instance();
    for (int x = 0; x < Block::fieldW; ++x) {
        for (int y = 0; y < Block::fieldH; ++y) {
            if (env->isAutoTile) ChangeAutoTile(x, y);
            if (env->isMaskBgTile) ChangeBgMask(x, y);
        }
    }
}

void StageManager::ChangeAutoTile(int x, int y) {
    const auto block = SearchBlock(x, y);
    // A missing block or a hole is drawn without neighbours.
    if (!block || block->isHole()) return BgCtrl::Instance()->ChangeAutoTileImages(x, y);

    AroundBlocks around;
    for (const Block::Dir6 dir : Block::allDirs) {
        // Directions without a block get no entry in the map.
        if (const auto neighbor = SearchNeighborBlock(x, y, dir)) around[dir] = neighbor;
    }
    BgCtrl::Instance()->ChangeAutoTileImages(x, y, around);
}

void StageManager::ChangeBgMask(int x, int y) {
    const auto block = SearchBlock(x, y, false, true);
    BgCtrl::Instance()->ChangeBgMaskImages(x, y, block && !block->isHole());
}

// Lower rows are drawn after higher ones, and so in front of them.
void StageManager::UpdateHierarchy() {
    // The pieces are gathered first, because changing sibling indices while walking the children
    // would disturb the walk.
    std::vector<std::pair<int, Object*>> pieces;
    for (Object* child : object().children()) {
        if (child->tag != "Block" && child->tag != "Mech" && child->tag != "Unit") continue;
        // Each child with one of these tags must carry a Piece, as the result is used unchecked.
        pieces.emplace_back(child->Peek<Piece>()->my, child);
    }
    if (pieces.empty()) return;
    int index = pieces.front().second->SiblingIndex();
    // If pieces in rows 0, 2 and 1 start at index 3, row 2 gets 3, row 1 gets 4 and row 0 gets 5.
    // The stable sort keeps the order within a row.
    std::ranges::stable_sort(pieces, std::greater{}, &std::pair<int, Object*>::first);
    for (const auto& [row, piece] : pieces) piece->SetSiblingIndex(index++);
}

}  // namespace hx
