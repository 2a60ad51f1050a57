/*
 * Turns groups of units into shape effects and plays the animations that go with them.
 * CheckMatchUnit and the Submit methods append to CastedShapeEffects, which the effect phase works
 * off later. The animations come from a small pool in which an inactive object counts as free, so
 * getting and releasing one is mostly a matter of its active flag.
 */
#include <algorithm>

#include "board/block_cluster.h"
#include "board/block_ctrl.h"
#include "board/unit_ctrl.h"
#include "data/game_env.h"
#include "data/master_manager.h"
#include "engine/prelude.h"
#include "framework/collections.h"
#include "framework/debug.h"
#include "framework/match_anms.h"
#include "framework/one_shot_animator.h"
#include "stage/deck_manager.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

// The member of a shape on which its animation is centred.
Block::IVector2 AnimeAnchor(const Shape::Info& info, const ShapeData& shape) {
    // Follows the shape's steps from its start: an animeBaseIndex of 2 walks dirs[0] and then
    // dirs[1], and 0 stays on the start cell. Both at() and value() throw if the shape leads
    // nowhere.
    Block::IVector2 anchor = info.startAddr;
    for (int i = 0; i < shape.animeBaseIndex; ++i) anchor = Block::GetNeighborAddr(shape.dirs.at(i), anchor).value();
    return anchor;
}

}  // namespace

void StageManager::CheckMatchUnit(bool isLumivex) {
    if (IsActivatedModeSkill_マッチを起こさない()) return;
    const auto& shapes = MasterManager::Instance()->shape;
    // A bonus wave accepts even a lone unit.
    const int need = isLumivex ? 1 : shapes->lenMin();
    for (const auto& block : BLOCKS) {
        // The size test has to come before the look at unitCluster->used. The blocks of a group
        // share one cluster, so a group of four is met four times in this loop but casts its
        // shapes once.
        if (!block->IsAttachUnit() || !block->IsEnoughUnitCluster(need) || block->unitCluster->used) continue;
        BlockCluster& cluster = *block->unitCluster;
        cluster.used = true;
        for (auto& info : shapes->CheckShapeInfos(cluster.members, GameEnv::Instance()->isMostShapesOnly, isLumivex)) {
            Qento::Debug::Log("cast shape effect: {0}, stAddr:{1}, dial60:{2}", info.type, info.startAddr, info.dial60);
            // Must run before the move below empties info. Each cell of a matched shape has to
            // hold a unit, as neither lookup is checked.
            for (const auto cell : info.memberSet) SearchBlock(cell)->GetAttachUnit()->isShapeEffectOrigin = true;
            CastedShapeEffects.push_back(std::move(info));
        }
    }
}

// A shape that is switched off has no effect.
void StageManager::SubmitShapeEffects(Block::IVector2 addr, ShapeType shapeType, int dial60) {
    const ShapeData* shape = MasterManager::Instance()->shape->GetShapeData(shapeType, dial60);
    // The shape covers just its own cell, whatever its type: addr is both the start and the sole
    // member.
    if (shape) CastedShapeEffects.push_back({shapeType, addr, dial60, {addr}, shape->AdaptEffects(addr, {addr})});
}

void StageManager::SubmitDetonateUnit(Ref<UnitCtrl> unit) {
    Log::Info("unit detonate:{0}", unit->object());
    SubmitShapeEffects(unit->addr(), ShapeType::Remainder, 0);
    DeckManager::Instance()->AddCard(unit->unitData);
}

void StageManager::DamageAroundPuyoBlock(int cx, int cy, int dmg) {
    for (const auto& block : SearchAroundBlocks(cx, cy)) {
        if (!block->IsAttachMechPuyo()) continue;
        const DamageResult result = block->Damage(dmg, nullptr, std::nullopt, false, false, true);
        StatusManager::Instance()->AddMechDamageScore(result.mechs, result.block, Block::m2r(block->addr()));
    }
}

void StageManager::PrepareMatchAnime() {
    // Tops the pool up to its size, so a repeated call spawns nothing more. The new objects are
    // made inactive, which marks them as free.
    while (matchAnimePoolTest && std::ssize(matchAnimePool) < matchAnimePoolNum) {
        matchAnimePool.emplace_back(Spawn<Match_Anms>(matchAnimeTemplate, &object()))->object().SetActive(false);
    }
}

Ref<Match_Anms> StageManager::CreateAndPlayMatchAnime(const Shape::Info& info, const ShapeData& shape) {
    if (shape.animeState.empty()) return nullptr;
    const auto anime =
        GetMatchAnimeFromPool(Block::m2r(AnimeAnchor(info, shape)), float(info.dial60 + shape.animeDial60) * 60);
    // A pooled object may have played before. Idle has to go first, or it would replace the
    // shape's own state.
    if (matchAnimePoolTest) anime->Anime()->Play("Idle", {}, true);
    anime->Anime()->Play(shape.animeState, {}, false);
    // Members and nodes pair up by index, and the shorter list sets the end: five cells with four
    // nodes leave the fifth unit without one.
    for (size_t i = 0; i < std::min(info.memberSet.size(), anime->ユニットノード.size()); ++i) {
        if (const auto unit = SearchUnit(info.memberSet[i])) unit->AdaptMatchInfo(anime->ユニットノード[i]);
    }
    return anime;
}

Ref<Match_Anms> StageManager::GetMatchAnimeFromPool(Vec2 pos, float angle) {
    const auto* spare =
        FindLast(matchAnimePool, [](const auto& anime) { return anime && !anime->object().IsActiveSelf(); });
    // When all pooled objects are busy, an extra one is spawned. It does not join the pool, which
    // is how the release later knows to destroy it.
    Match_Anms& anime = spare ? **spare : Spawn<Match_Anms>(matchAnimeTemplate, &object());
    anime.object().position = pos;
    anime.object().rotation = angle;
    anime.object().SetActive(true);
    return anime;
}

void StageManager::ReleaseMatchAnimeToPool(Ref<Match_Anms> obj, float t) {
    if (!obj) return;
    if (Contains(matchAnimePool, obj)) {
        // Pooled objects go back at once; the delay t matters only for the extra ones.
        obj->object().SetActive(false);
    } else {
        obj->object().Destroy(t);
    }
}

}  // namespace hx
