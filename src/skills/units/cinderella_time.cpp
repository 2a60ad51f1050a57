/*
 * Keeps one clock effect alive across the turns of a mode. Preview creates it, MakeEffect merely
 * ends the turn, and MakeEndEffect plays its ending and removes it.
 */
#include "skills/units/cinderella_time.h"

#include "engine/json/archive.h"
#include "framework/sound.h"
#include "skills/skill_effect_controller.h"
#include "stage/stage_manager.h"

namespace hx {

void CinderellaTimeData::OwnFields(Archive& a) {
    a("numTraceMin", numTraceMin);
    a.Required("clock", clock);
}

void CinderellaTime::Preview() {
    Stage().NoGrowthZombieThisStep();
    // With the clock already standing, a later preview only renews the stop on growth.
    if (effect) return;
    PlayEffect(Data().clock);
    PlayOneShot(Sound::スキル_シンデレラ_大時計);
    // A mode can also end without its end effect.
    effect->EveryFrame([self = Ref<CinderellaTime>(this)] {
        if (self && self->HasModeEnded()) self->RemoveEffects();
    });
}

bool CinderellaTime::HasModeEnded() const {
    // Waiting for the blocks to be fixed keeps the clock up while the board still moves.
    return skillStatus == Status::Used && Stage().IsBlockFixed() && Stage().activatedModeSkill.Get() != this;
}

Routine CinderellaTime::MakeEffect() { return EndTurn(); }

Routine CinderellaTime::MakeEndEffect() {
    if (!effect) co_return;
    CompleteWithFirstObject();
    effect->AttackEffect(0);
    co_await Until([this] { return effect->CheckSE(0); });

    // The bell is skipped if the effect is already over.
    if (!effect->isCompleted) PlayOneShot(Sound::スキル_シンデレラ_鐘の音);
    co_await UntilCompleted();
    RemoveEffects();
}

}  // namespace hx
