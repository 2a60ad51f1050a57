/*
 * Picks the blocks, aims an end point at each and strikes them when the effect reports the
 * burning, then ends the turn once the effect is over. The targets are drawn before the waits, so
 * those aimed at are those struck.
 */
#include "skills/units/matchgirl.h"

#include "engine/json/archive.h"
#include "framework/sound.h"
#include "skills/skill_effect_controller.h"
#include "skills/strikes.h"

namespace hx {

void MatchgirlData::OwnFields(Archive& a) {
    a.Required("effect", effect);
    a("除去数_ターン", 除去数_ターン);
}

Routine Matchgirl::MakeEffect() {
    PlayEffect(Data().effect);
    CompleteWithFirstObject();
    const Blocks targets = TakeColorFirst(Data().除去数_ターン, color());
    AimEachAt(targets);

    co_await Until([this] { return effect->CheckSE(); });
    if (!effect->isCompleted) PlayOneShot(Sound::スキル_マッチ売りの少女_火がともる);
    co_await UntilBom();
    PlayOneShot(Sound::スキル_マッチ売りの少女_ピースが燃える);
    StrikeCells(targets);

    co_await UntilCompleted();
    co_await EndTurn();
}

}  // namespace hx
