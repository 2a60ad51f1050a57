/*
 * Adds up score and coins and shows the score on the gauge. The Add methods for blocks, units,
 * mechs and leftover moves work out points and pass them to AddScore, which applies the mode
 * skill's factor, updates the total and spawns a pop-up. StartStockScore and FlushStockScore
 * bracket a stretch of play whose points may count as bonus. InitScore must run first, since the
 * point values are read through a pointer it sets.
 */
#include <algorithm>
#include <cmath>

#include "data/game_env.h"
#include "data/master_manager.h"
#include "data/mech_data.h"
#include "data/player_data_manager.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "flow/screens/hud_canvas.h"
#include "framework/effect_with_arg.h"
#include "framework/number.h"
#include "stage/score.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {

void StatusManager::InitScore() {
    スコア設定 = &MasterManager::Instance()->scoreData;
    numMaxScore = 1;
    // Read before SetScore, which scales the gauge by this width.
    scoreGaugeMaxWidth = HUDCanvas::Instance()->scoreGaugeRect->RectSize().x;
    SetScore(0);
}

void StatusManager::SetScore(int num) {
    numScore = num;
    const HUDCanvas& hud = *HUDCanvas::Instance();
    hud.scoreNumber->SetValue(num);
    // With a maximum of 1000 and a width of 200, a score of 250 gives 50 and 1500 stays at 200.
    hud.scoreGauge->object().size.x = std::max(GaugeWidthAt(std::min(num, numMaxScore)), hud.scoreGaugeMinWidth);
    ShowScoreStars();
}

// The stars hang on the gauge's right end.
void StatusManager::ShowScoreStars() {
    const Ref<StageManager> stage = StageManager::Instance();
    if (!stage->IsCheckedNorma(stage->levelId)) return;
    const HUDCanvas& hud = *HUDCanvas::Instance();
    const std::vector<int>& starScores = stage->GetCheckedNormaStarScores();
    for (size_t i = 0; i < std::min(starScores.size(), hud.scoreStars.size()); ++i) {
        // Offset from the right end: in a gauge 200 wide with a maximum of 1000, a star at 500
        // sits at 100 - 200 = -100.
        hud.scoreStars[i]->object().position.x = GaugeWidthAt(starScores[i]) - scoreGaugeMaxWidth;
        hud.scoreStars[i]->sprite = numScore < starScores[i] ? hud.scoreStarOff : hud.scoreStarOn;
    }
}

// Zero or negative points do nothing. A missing or zero factor leaves the points as they are;
// otherwise the product is rounded down, so 105 at 1.5 gives 157.
void StatusManager::AddScore(int num, Vec2 pos, bool isBonus) {
    if (num <= 0) return;
    const float factor = StageManager::Instance()->GetActivatedModeSkillParam_スコアボーナス倍率().value_or(0);
    if (factor != 0) {
        const int plain = std::exchange(num, int(std::floor(float(num) * factor)));
        Log::Info("AddScore: {0} * ボーナス:{1} = {2}", plain, factor, num);
    }
    SetScore(numScore + num);
    CreateScoreEffect(num, pos, isBonus);
    // These points are already in numScore; numBonusScore records them separately, and only once
    // FlushStockScore runs.
    if (isBonusTime) bonusScore += num;
}

void StatusManager::AddBlockScore(int blockNum, Vec2 pos) {
    const int sgMin = GameEnv::Instance()->numSGMin;
    AddScore(Score::CalcBlockScore(blockNum, sgMin, スコア設定->ユニット化_ピースのベーススコア), pos, false);
}

void StatusManager::AddUnitMatchScore(int blockNum, int unitNum, Vec2 pos) {
    const ScoreData& rates = *スコア設定;
    AddScore(Score::CalcUnitMatchScore(blockNum, unitNum, rates.ピース破壊スコア, combo, rates.コンボ_係数増分()), pos,
             false);
}

void StatusManager::AddMechDamageScore(const std::vector<const MechData*>& mds, bool block, Vec2 pos) {
    int mechScore = 0;
    for (const MechData* mech : mds) mechScore += mech->score;
    // The block's points count only when the mechs bring none: mechs worth 30 and 20 give 50 with
    // or without a block.
    const int blockScore = mechScore == 0 && block ? スコア設定->ピース破壊スコア : 0;
    if (mechScore + blockScore > 0) {
        Log::Info("AddDamageScore: mech:{0} + block:{1} = {2}", mechScore, blockScore, mechScore + blockScore);
        AddScore(mechScore + blockScore, pos, false);
    }
    if (std::ranges::count(mds, MechType::Coin(), &MechData::type) > 0) AddCoin(スコア設定->コインの価格, false);
}

// Grows with times: a base of 1000 and a step of 100 give 1300 for times = 3.
void StatusManager::AddRemainMovesUnitScore(Vec2 pos, int times) {
    AddScore(スコア設定->ユニット化_ボーナスタイム + times * スコア設定->ユニット化増分_ボーナスタイム, pos, true);
}

// Clears the combo as well, which FlushStockScore keeps so that AddUnitMatchScore can build on it
// across flushes.
void StatusManager::StartStockScore(bool bonusTime) {
    isBonusTime = bonusTime;
    bonusScore = combo = chain = lumiCount = 0;
}

void StatusManager::FlushStockScore(Vec2) {
    if (isBonusTime) {
        numBonusScore += bonusScore;
        Log::Info("FlushStockScore:bonus:{0}", bonusScore);
    }
    bonusScore = chain = lumiCount = 0;
}

void StatusManager::AddCombo() { Log::Info("AddCombo: {0}", ++combo); }

void StatusManager::AddChain(bool withLumi) {
    ++chain;
    if (withLumi) ++lumiCount;
}

void StatusManager::AddCoin(int num, bool dealt) {
    numGetCoin += !dealt && PlayerDataManager::Instance()->取得コイン常時二倍() ? num * 2 : num;
}

void StatusManager::AddCoinByGetStar(int preStar, int newStar) {
    numPreStar = preStar;
    numNewStar = newStar;
    if (!スコア設定) return;
    const std::vector<int>& prices = スコア設定->各スター初獲得時のコイン価格;
    int coins = 0;
    // Pays only for newly won stars: with prices 10, 20 and 30, going from 1 star to 3 adds 20 +
    // 30 = 50, before any doubling in AddCoin.
    for (int i = std::max(preStar, 0); i < std::min(newStar, int(prices.size())); ++i) coins += prices[i];
    AddCoin(coins, false);
}

void StatusManager::CreateScoreEffect(int score, Vec2 pos, bool isBonus) {
    const Template& recipe = isBonus ? scoreEffects.scoreBonusTemplate : scoreEffects.scoreTemplate;
    Spawn<EffectWithArg>(recipe, &StageManager::Instance()->object()).StartWithArg({}, score, 0, "", false, pos, {});
}

// Shows the current chain, so it has to run before FlushStockScore resets it. The word is
// submitted even if it did not start, whereas score pop-ups are not submitted and hold nothing up.
bool StatusManager::CreateEffectGoodWord(Vec2) {
    if (isBonusTime) return false;
    auto& word = Spawn<EffectWithArg>(scoreEffects.chainTemplate, &object());
    const bool hasStarted = word.StartWithArg([] { Log::Info("GoodWord Finish"); }, chain, 0, "", false, {}, {});
    Log::Info("GoodWord Start?:{0}, chain:{1}", hasStarted, chain);
    SubmitEffects(word.object());
    return hasStarted;
}

}  // namespace hx
