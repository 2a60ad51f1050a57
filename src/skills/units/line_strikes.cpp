/*
 * Rolls a diagonal line from the side of the field and strikes its blocks one after another while
 * a nose or a staff extends along it. EdgeLine supplies the cells, the direction and the point
 * where the effect is placed. PinoNose rolls when the effect begins, GokuNyoibou already in its
 * preview.
 */
#include "skills/units/line_strikes.h"

#include "board/block_ctrl.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/json/archive.h"
#include "framework/sound.h"
#include "skills/skill_effect_controller.h"
#include "skills/strikes.h"

namespace hx {

void PinoNoseData::OwnFields(Archive& a) {
    a.Required("pinoEffect", pinoEffect);
    a("waitTime", waitTime);
    a("noseTime", noseTime);
}

void GokuNyoibouData::OwnFields(Archive& a) {
    a.Required("gokuEffect", gokuEffect);
    a("duration", duration);
}

EdgeLine EdgeLine::Roll() {
    using enum Block::Dir6;
    const bool isRight = Random::Range(0, 2) == 1;
    const int row = Random::Range(0, Block::fieldH);
    // With nine rows, rows 0 to 2 give 0 and climb, rows 6 to 8 give 2 and fall, and rows 3 to 5
    // give 1, where chance decides.
    const int third = row * 3 / Block::fieldH;
    const bool falls = third == 1 ? Random::Range(0, 2) == 1 : third == 2;
    if (isRight) return {{Block::fieldW - 1, row}, falls ? LowerLeft : UpperLeft};
    return {{0, row}, falls ? LowerRight : UpperRight};
}

Vec2 EdgeLine::Mouth() const {
    return Block::m2r(targetAddr) + Vec2{(StartsOnTheRight() ? 0.5f : -0.5f) * Block::xStep, 0};
}

Routine PinoNose::MakeEffect() {
    PlayEffect(Data().pinoEffect);
    FadeOutWithFirstObject();
    const EdgeLine line = EdgeLine::Roll();
    effect->SetEndPoint(0, line.Mouth());
    effect->SetInvertX(0, !line.StartsOnTheRight());
    effect->AttackEffect(0, line.IsDownward());
    co_yield Data().waitTime;

    PlayOneShot(Sound::スキル_ピノキオ);
    co_await StrikeInTurn(line.BlocksOnIt(), Data().noseTime);
    co_await UntilCompleted();
}

void GokuNyoibou::Preview() {
    RemoveEffects();
    staff = SpawnEffect(Data().gokuEffect);
    // Kept in the member, so that the strikes follow the line that the staff was placed for.
    line = EdgeLine::Roll();
    staff->SetWorldPosition(line.Mouth());
    if (const auto sprite = staff->Get<SpriteRenderer>()) sprite->flipX = line.StartsOnTheRight();
    if (const auto animator = staff->Get<Animator>()) animator->SetBool("BranchKick", line.IsDownward());
}

Routine GokuNyoibou::MakeEffect() {
    if (const auto animator = staff->Get<Animator>()) animator->SetTrigger("TrgAttack");
    // This is a plain function that hands on the routine of StrikeInTurn, so the trigger above is
    // set as soon as it is called.
    return StrikeInTurn(line.BlocksOnIt(), Data().duration);
}

}  // namespace hx
