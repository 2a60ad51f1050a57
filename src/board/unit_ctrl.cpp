/*
 * Runs a unit from its setup through charging and detonation to its departure or its next round.
 * Charge gathers mana until the unit ignites, and TransitDetonate then takes a heart and marks it.
 * The next free OnFrame turns that mark into the timed Detonation phase and deals with the block
 * below. When the time is up and PermitVanish has been called, the unit vanishes if it has no
 * block, or else is ignited again.
 */
#include "board/unit_ctrl.h"

#include <algorithm>

#include "board/block_ctrl.h"
#include "data/game_env.h"
#include "data/unit_data.h"
#include "engine/anim/animator.h"
#include "engine/prelude.h"
#include "skills/skill.h"
#include "skills/skill_classes.h"
#include "stage/stage_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

using Block::InterType;

constexpr float detonationSeconds = 0.5f;
constexpr size_t phasesLogged = 5;
constexpr std::string_view heartSkillClass = "HeartSkill";

}  // namespace

void UnitCtrl::OnCreate() {
    picture = FindRenderer("Picture");
    heartIcons = {FindRenderer("Heart1"), FindRenderer("Heart2"), FindRenderer("Heart3")};
    animator = object().Get<Animator>();
    FindLayers();
    TransitMoveFix(false, false);
}

void UnitCtrl::Create(UnitDataPtr data, bool isHide, bool isSkillAvailable) {
    // The record comes first, because the image, the hearts and the skill are all read from it.
    unitData = std::move(data);
    DebugUpdateUnitCost();
    object().SetActive(!isHide);
    ChangeImage();
    InitHeart();
    ChangeHeart(heart);
    InitSkill(isSkillAvailable);
}

void UnitCtrl::InitFieldUnit(int x, int y, InterType inter) {
    isFieldUnit = true;
    object().SetActive(true);
    Enter({x, y}, inter);
}

void UnitCtrl::SetBaseBlock(Ref<BlockCtrl> block) {
    baseBlock = std::move(block);
    if (baseBlock) RideOn(*baseBlock);
}

void UnitCtrl::InitSkill(bool available) {
    const bool isHeartSkill = GameEnv::Instance()->isUnitHeartSkill;
    const std::string className(isHeartSkill ? heartSkillClass : unitData->className);
    if (className.empty()) return;
    skill = AddSkill(object(), className, isHeartSkill ? nullptr : unitData->skillData);
    skill->CreateForUnitCtrl(this, available);
}

Block::Color UnitCtrl::color() const {
    if (!shownColor) shownColor = unitData->color;
    return *shownColor;
}

Block::SMLType UnitCtrl::sml() const { return unitData->sml; }

bool UnitCtrl::levitate() const { return GameEnv::Instance()->isLevitateUnit; }

// Never below 1: a unitCost of 3 with a costDiff of -5 still costs 1.
int UnitCtrl::cost() const { return std::max(1, unitCost + unitData->costDiff); }

void UnitCtrl::DebugUpdateUnitCost() { unitCost = GameEnv::Instance()->numUniUnitCost; }

void UnitCtrl::Charge(int mana) {
    charge += mana;
    // A detonating unit is left as it is: Ignition (4) added to Detonate (8) would make 12, which
    // IsDetonate and OnFrame, comparing whole values, would not recognise.
    if (charge >= cost() && !IsDetonate()) SetBit(LifePhase::Ignition, true);
    animator->SetTrigger("TrgAbsorb");
}

void UnitCtrl::InitHeart() {
    const auto env = GameEnv::Instance();
    heart = env && env->isUnitHeart ? 1 + int(sml()) : 0;
}

bool UnitCtrl::TransitDetonate(bool deadly, bool misfire) {
    // Detonating has replaced the Ignition bit, so a further ordinary hit in the meantime costs no
    // heart and just reports true.
    if (!IsIgnition() && !deadly) return IsDetonate();

    heart = deadly ? 0 : std::max(0, heart - 1);
    phase = LifePhase::Detonate;
    ChangeHeart(heart);
    if (!isShapeEffectOrigin && !misfire) StageManager::Instance()->SubmitDetonateUnit(this);
    // Holds StepDetonation back until PermitVanish is called, after a misfire too.
    isNoPermitVanish = true;
    return true;
}

void UnitCtrl::TransitReturnIgnition() {
    phase = LifePhase::Ignition;
    CloseEyes();
}

void UnitCtrl::OnFrame() {
    WatchPhase();
    if (Has(LifePhase::Drag)) {
        FollowFinger();
    } else if (phase == LifePhase::Detonation) {
        StepDetonation();
    } else if (phase == LifePhase::Detonate) {
        Detonate();
    }
    FollowMatchAnime();
}

void UnitCtrl::WatchPhase() {
    if (phase == prePhase) return;
    phaseLog.push_back(phase);
    if (phaseLog.size() > phasesLogged) phaseLog.erase(phaseLog.begin());
    // Reports only a change from Detonate to something other than Detonation; prePhase is brought
    // up to date either way.
    if (std::exchange(prePhase, phase) != LifePhase::Detonate || phase == LifePhase::Detonation) return;

    std::string names;
    for (LifePhase logged : phaseLog) names.append(names.empty() ? "" : ",").append(EnumName(logged));
    Log::Info("{0}: detonate change:{1}", Time::Frame(), names);
}

void UnitCtrl::Detonate() {
    // Timer and phase are set before the test for a block, so that a unit without one still runs
    // down and vanishes.
    detonateTimer = detonationSeconds;
    phase = LifePhase::Detonation;
    const Ref<BlockCtrl> block = baseBlock;
    if (!block) return;

    // TransitDetonate has already taken the heart, so this counts what is left.
    const bool stays = heart > 0;
    if (!stays) {
        block->SetAttachUnit(nullptr);
        block->isNoVanishCount = true;
        block->RemoveAttachMechFront();
    }
    // The block under a leaving unit is damaged in any case, the one under a staying unit only
    // with isBreakUnitMech.
    if (!stays || GameEnv::Instance()->isBreakUnitMech) {
        block->DamageWithoutUnit(1, nullptr, std::nullopt, false, stays, false, true);
    }
    StatusManager::Instance()->IncUnits(color(), object());
}

void UnitCtrl::StepDetonation() {
    if (detonateTimer > 0) detonateTimer -= Time::Delta();
    // Both the half second and the permission are needed, and either may come last.
    if (detonateTimer > 0 || isNoPermitVanish) return;
    if (!baseBlock) return Vanish();
    // Left set, this would keep the next detonation from submitting an effect of its own.
    isShapeEffectOrigin = false;
    TransitReturnIgnition();
}

std::string UnitCtrl::NameAtCell() const {
    return Format("{0}_{1}_{2}", unitData ? unitData->unitName.ToString() : "", mx, my);
}

void UnitCtrl::OnDepart(Block::IVector2 cell, InterType type, bool /*fake*/) {
    SetBit(LifePhase::Move, true);
    if (type == InterType::Achilles) Glide(cell, type);
}

void UnitCtrl::OnArrive(InterType type) {
    if (type == InterType::Achilles && !IsMoving()) return Log::Info("tween error");
    TransitMoveFix(false, false);
}

void UnitCtrl::OnSettle(bool /*fake*/) { SetBit(LifePhase::Move, false); }

}  // namespace hx
