/*
 * Changes or moves blocks without striking them. Neko turns blocks into one drawn kind, Alice
 * permutes the isolated blocks, and Rapunzel builds a line from an isolated block. Each settles
 * its blocks first and acts afterwards; where a wait lies between, the block is tested again
 * before Change.
 */
#include "skills/units/rearrangements.h"

#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "engine/json/archive.h"
#include "framework/audio_manager.h"
#include "framework/json_helper.h"
#include "framework/random_util.h"
#include "skills/skill_effect_controller.h"
#include "skills/strikes.h"
#include "stage/deck_manager.h"

namespace hx {

void NekoData::OwnFields(Archive& a) {
    a.Required("effect", effect);
    a("変換スピード_秒", 変換スピード_秒);
    a("変換数_ターン", 変換数_ターン);
    a("変換音", 変換音);
}

void RapunzelData::OwnFields(Archive& a) {
    a("waitTime", waitTime);
    a("convNum", convNum);
}

UnitDataPtr Neko::DrawOtherKind() const {
    std::vector<int> weights = LevelDesignManager::Instance()->GetLevelColorRateArray(GameEnv::Instance()->numLevelId);
    // A zero weight rules out the skill's own colour: weights 3, 2, 5 with own index 1 become 3,
    // 0, 5. The bounds test covers a colour that has no entry in the array.
    if (const auto own = static_cast<size_t>(color()); own < weights.size()) weights[own] = 0;
    const int index = RandomUtil::Gacha(weights);
    if (index < 0) return nullptr;

    const auto drawn = static_cast<Block::Color>(index);
    UnitDataPtr kind = DeckManager::Instance()->GetUnit(drawn);
    Log::Info("NekoSkill: colorArray:{0},  idx:{1}, col:{2}, name:{3}", ToArrayDump(weights), index, drawn,
              kind ? kind->unitName : LocalizedText{});
    return kind;
}

Routine Neko::MakeEffect() {
    const UnitDataPtr kind = DrawOtherKind();
    // Without a kind there is nothing to change to, so the list stays empty and the effect takes
    // its off branch.
    const Blocks targets = kind ? TakeBlocks(Data().変換数_ターン, IsManaOf(color())) : Blocks{};
    PlayEffect(Data().effect);
    AimEachAt(targets);
    effect->StartScreenEfffect(!targets.empty());

    if (!targets.empty()) {
        co_await UntilBom();
        for (const auto& block : targets) {
            if (block) block->Change(kind);
        }
        AudioManager::Instance()->PlayOneShotSafe(Data().変換音);
    }
    co_await UntilCompleted();
}

Routine Alice::MakeEffect() {
    Blocks blocks = BlocksWhere(IsIsolated);
    std::vector<Block::IVector2> places;
    for (const auto& block : blocks) places.push_back(block->addr());

    RandomUtil::Shuffle(blocks);
    // The places keep the order from before the shuffle, so each cell gets exactly one block: A,
    // B, C on 1, 2, 3, shuffled to C, A, B, puts C on 1, A on 2 and B on 3.
    for (size_t i = 0; i < blocks.size(); ++i) blocks[i]->TransitMove(places[i], Block::InterType::Shuffle);
    co_return;
}

Blocks Rapunzel::GetDirList(Block::Dir6 dir, int count) const {
    Blocks line = BlocksAt(CellsAlong(targetAddr, dir, count));
    std::erase_if(line, [](const auto& block) { return !IsMana(*block); });
    return line;
}

void Rapunzel::AddToTargetList(Blocks list, int count) {
    if (std::ssize(list) == count) targetList.push_back(std::move(list));
}

Routine Rapunzel::MakeEffect() {
    using enum Block::Dir6;
    targetList.clear();
    for (const auto& start : TakeBlocks(0, IsIsolated)) {
        targetAddr = start->addr();
        for (const auto dir : {Up, UpperRight, LowerRight, Down, LowerLeft, UpperLeft}) {
            AddToTargetList(GetDirList(dir, Data().convNum), Data().convNum);
        }
        // The list is still empty whenever a new start is tried, since the first start with a full
        // line ends the routine. One clear before the loop is therefore enough.
        if (targetList.empty()) continue;

        const UnitDataPtr kind = start->unitData;
        for (const auto& block : Random::AnyOf(targetList)) {
            if (block) block->Change(kind);
            co_yield Data().waitTime;
        }
        co_return;
    }
}

}  // namespace hx
