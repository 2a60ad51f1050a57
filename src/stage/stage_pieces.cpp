/*
 * Spawns the pieces of the board and finds them again by cell. A create method spawns the object
 * under the stage's own object, calls Create on it and appends it to the list that the searches
 * walk. Lookups in BLOCKS go through SearchBlock, which remembers its last hit per cell in
 * lastFound. Because of that memory, a removed block has to be taken out of both the list and the
 * cache, which SubmitDestroyBlock does.
 */
#include "board/block_ctrl.h"
#include "board/mech_ctrl.h"
#include "board/unit_ctrl.h"
#include "data/level_design_manager.h"
#include "engine/draw/particles.h"
#include "engine/prelude.h"
#include "framework/audio_manager.h"
#include "framework/common_effects.h"
#include "framework/image_manager.h"
#include "skills/skill.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"

namespace hx {
namespace {

// The first match in list order wins, and null entries are skipped. There is no upper limit on y,
// so a piece above the top row is still found, while x equal to fieldW is rejected.
template <class Piece, class Test>
Ref<Piece> FirstAt(const std::vector<Ref<Piece>>& pieces, Block::IVector2 addr, Test isWanted) {
    if (addr.x < 0 || addr.y < 0 || addr.x >= Block::fieldW) return nullptr;
    for (const auto& piece : pieces) {
        if (piece && piece->mx == addr.x && piece->my == addr.y && isWanted(*piece)) return piece;
    }
    return nullptr;
}

template <class Piece>
Ref<Piece> FirstAt(const std::vector<Ref<Piece>>& pieces, Block::IVector2 addr) {
    return FirstAt(pieces, addr, [](const Piece&) { return true; });
}

// The arguments are taken by value because the coroutine outlives its caller's locals. Without
// particles the wait ends at once and the effect is destroyed.
Routine DestroyWhenPlayed(Ref<Object> effect, Ref<Particles> particles) {
    while (particles && particles->IsPlaying()) co_yield nextFrame;
    if (effect) effect->Destroy();
}

}  // namespace

Ref<BlockCtrl> StageManager::CreateBlock(std::optional<Block::Color> color, int x, int y, bool isFringe, bool isVoid) {
    auto& block = Spawn<BlockCtrl>(BlockObjTemplate, &object());
    block.Create(DeckManager::Instance()->GetUnit(color), x, y, isFringe, isVoid);
    // The fringe test comes first, so a block that is both fringe and void goes into FBLOCKS
    // alone.
    if (isFringe) return FBLOCKS.emplace_back(block);
    return (isVoid ? VBLOCKS : BLOCKS).emplace_back(block);
}

Ref<BlockCtrl> StageManager::CreateRandomBlockByDesign(int x, int y) {
    const Block::Color excluded =
        IsActivatedModeSkill_自カラーのピースを補充しない() ? activatedModeSkill->color() : Block::Color::Colorless;
    const Block::Color color = LevelDesignManager::Instance()->GetBlockRandomColorByDesign(levelId, excluded);
    return CreateBlock(color, x, y, false, false);
}

Ref<UnitCtrl> StageManager::CreateUnit(UnitDataPtr unitData, bool isHide, bool isSkillAvailable) {
    auto& unit = Spawn<UnitCtrl>(UnitObjTemplate, &object());
    unit.Create(std::move(unitData), isHide, isSkillAvailable);
    // This can shift UNITS, and the append can reallocate it, so code that creates units while
    // looping over UNITS must walk a copy.
    std::erase(UNITS, nullptr);
    return UNITS.emplace_back(unit);
}

Ref<UnitCtrl> StageManager::CreateUnit(UnitDataPtr unitData, int x, int y, Block::InterType inter) {
    const auto unit = CreateUnit(std::move(unitData), false, false);
    unit->InitFieldUnit(x, y, inter);
    return unit;
}

Ref<UnitCtrl> StageManager::CreateChargedUnit(UnitDataPtr unitData, BlockCtrl& block, Block::InterType inter) {
    const auto unit = CreateUnit(std::move(unitData), block.mx, block.my, inter);
    unit->Charge(unit->cost());
    // The old unit has to vanish before the new one is attached, or the call would meet the new
    // unit instead.
    block.VanishAttachUnit();
    block.SetAttachUnit(unit);
    return unit;
}

Ref<MechCtrl> StageManager::CreateMech(const MechData* mechData) {
    const Template own = ImageManager::GetMechTemplate(mechData->group);
    auto& mech = Spawn<MechCtrl>(own ? own : MechObjTemplate, &object());
    mech.Create(mechData, !own);
    return MECHS.emplace_back(mech);
}

Ref<MechCtrl> StageManager::CreateMech(const MechData* mechData, int x, int y) {
    const auto mech = CreateMech(mechData);
    mech->InitFieldMech(x, y, mech->appear());
    return mech;
}

void StageManager::CreateEffectAppear(Ref<UnitCtrl> unit) {
    Object& effect = Spawn(commonEffects->EffectAppearObjTemplate, &object());
    effect.position = Block::m2r(unit->addr());
    const auto particles = effect.GetBelow<Particles>();
    if (particles) particles->Play();
    StartRoutine(DestroyWhenPlayed(effect, particles));
    AudioManager::PlayUnitAppear();
}

Ref<BlockCtrl> StageManager::SearchBlock(int mx, int my, bool isDbg, bool isIncludeVoid) const {
    Ref<BlockCtrl> found;
    if (Block::IsValidAddr({mx, my})) {
        Ref<BlockCtrl>& last = lastFound[mx][my];
        // A remembered block is reused only while it still stands on the cell. If the block last
        // found at (2,3) has moved to (2,4), my no longer matches and BLOCKS is walked again. A
        // miss stores null, so the next call searches anew.
        if (!last || last->mx != mx || last->my != my) last = FirstAt(BLOCKS, {mx, my});
        found = last;
    }
    // Cells beside or below the board end here, without a log line or a void lookup. Cells above
    // it go on, so VBLOCKS can still answer.
    if (found || mx < 0 || my < 0 || mx >= Block::fieldW) return found;
    if (isDbg) Log::Info("SBnull:noMatch({2}):({0},{1})", mx, my, BLOCKS.size());
    return isIncludeVoid ? SearchVBlock(mx, my) : nullptr;
}

Ref<BlockCtrl> StageManager::SearchBlock(Block::IVector2 addr, bool isDbg) const {
    return SearchBlock(addr.x, addr.y, isDbg, false);
}

Ref<BlockCtrl> StageManager::SearchVBlock(int mx, int my) const { return FirstAt(VBLOCKS, {mx, my}); }

Ref<BlockCtrl> StageManager::SearchNeighborBlock(int mx, int my, Block::Dir6 dir) const {
    const auto addr = Block::GetNeighborAddr(dir, mx, my);
    return addr ? SearchBlock(*addr) : nullptr;
}

StageManager::Blocks StageManager::SearchAroundBlocks(int cx, int cy, bool isDbg) const {
    const auto cells = Block::GetAroundBlockAddresses(cx, cy);
    Blocks around;
    around.reserve(cells.size());
    for (const auto cell : cells) {
        // Cells without a block are left out, so an index in the result tells nothing about the
        // direction.
        if (auto block = SearchBlock(cell, isDbg)) around.push_back(std::move(block));
    }
    return around;
}

StageManager::Blocks StageManager::SearchAroundBlocks(Ref<BlockCtrl> block, bool isDbg) const {
    return SearchAroundBlocks(block->mx, block->my, isDbg);
}

Ref<MechCtrl> StageManager::SearchMech(Block::IVector2 addr) const { return FirstAt(MECHS, addr); }

// A summon preview has no cell of its own, and a unit that has vanished is only waiting to be destroyed.
Ref<UnitCtrl> StageManager::SearchUnit(Block::IVector2 addr) const {
    return FirstAt(UNITS, addr, [](const UnitCtrl& unit) { return unit.isFieldUnit && !unit.IsVanished(); });
}

// Without the second step SearchBlock would keep returning the removed block, whose mx and my
// still match the cell. The parameter is a copy, so an element of BLOCKS may be passed.
void StageManager::SubmitDestroyBlock(Ref<BlockCtrl> block) {
    std::erase(BLOCKS, block);
    for (auto& column : lastFound) std::ranges::replace(column, block, Ref<BlockCtrl>{});
}

}  // namespace hx
