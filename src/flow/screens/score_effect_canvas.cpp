/*
 * Starts two kinds of drifting pop-up: the points of a gain and the praise for a chain. Both keep
 * the caller's action, fill in their content and pass one object to Drift, which moves it and
 * times the removal of the whole effect. The praise is looked up in the master data, and a chain
 * without one removes its effect at once.
 */
#include "flow/screens/score_effect_canvas.h"

#include <algorithm>

#include "data/master_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio_manager.h"
#include "framework/number.h"

namespace hx {
namespace {

// A chain beyond the table earns its highest praise; one that falls in a gap earns none.
const ScoreGoodWord* PraiseFor(int chain) {
    const std::vector<ScoreGoodWord>& words = MasterManager::Instance()->scoreData.スコア誉め言葉;
    const auto exact = std::ranges::find(words, chain, &ScoreGoodWord::チェイン);
    if (exact != words.end()) return &*exact;
    // With rows for 3, 4 and 6, a chain of 4 gets its own row, 5 gets null and 9 gets the row for
    // 6. An empty table gives null. The result points into the master data, so it must not outlive
    // that table.
    const auto highest =
        std::ranges::max_element(words, {}, [](const ScoreGoodWord& word) { return std::max(word.チェイン, 0); });
    return highest != words.end() && highest->チェイン < chain ? &*highest : nullptr;
}

}  // namespace

void DriftingEffect::Drift(Object& mover, Vec2 origin) {
    mover.position = origin + startPos;
    // The move and the removal share one duration, so the mover reaches its end as the effect
    // goes. Both positions are offsets from the origin.
    TweenTo(mover, mover.position, origin + endPos, 消滅時間).WithEase(Ease::OutQuad);
    object().Destroy(消滅時間);
}

bool ScoreEffectCanvas::StartWithArg(Action action, int num, double, const std::string&, bool, Vec2 pos, Vec2) {
    destroyAction = std::move(action);
    number->SetValue(num);
    Drift(*moveObject, pos);
    return true;
}

bool ChainEffectCanvas::StartWithArg(Action action, int num, double, const std::string&, bool, Vec2, Vec2) {
    // Stored before the lookup, so it is already in place when a missing praise removes the
    // effect.
    destroyAction = std::move(action);
    const ScoreGoodWord* praise = PraiseFor(num);
    if (!praise) {
        object().Destroy();
        return false;
    }

    const Node text = Node(object()).Find("Text");
    const Node image = Node(object()).Find("Image");
    const Picture picture = praise->スプライトテクスチャ;
    // A picture wins over words: the text is emptied, and only the picture is shown and moved.
    text.Get<Label>().text = picture ? "" : praise->テキスト.ToString();
    image.Get<Image>().sprite = picture;
    image->SetActive(bool(picture));
    // The origin is zero and the caller's position goes unused, so startPos and endPos act as the
    // positions themselves.
    Drift(picture ? *image : *text, {});

    const std::vector<AudioClip>& voices = praise->サウンド;
    if (!voices.empty()) AudioManager::Instance()->PlayOneShotVoiceSafe(Random::Looks().AnyOf(voices));
    return true;
}

}  // namespace hx
