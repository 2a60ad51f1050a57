/*
 * Restarts authored tweens by id, and types out a text by turning the progress of a TweenValue
 * into an index of character boundaries.
 */
#include "engine/anim/tween_player.h"

#include <algorithm>

#include "engine/core/text_scan.h"

namespace hx {

void TweenPlayer::Restart() {
    tween.Kill();
    tween = make ? make(*this) : Tween{};
}

void TweenPlayer::PlayById(std::string_view wanted) const {
    for (const auto& player : object().GetAll<TweenPlayer>()) {
        if (player->id == wanted) player->Restart();
    }
}

Tween TweenText(const Entity& owner, std::string text, float seconds, std::function<void(std::string_view)> write) {
    std::vector<size_t> cuts;
    for (size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i])) cuts.push_back(i);
    }
    // The end closes the list, so an empty text still has one cut, 0. The index is clamped below
    // because an ease such as OutBack leaves the range from 0 to 1.
    cuts.push_back(text.size());
    return TweenValue(owner, 0, 1, seconds, [text = std::move(text), cuts, write = std::move(write)](float t) {
        write(std::string_view(text).substr(0, cuts[size_t(std::clamp(t, 0.0f, 1.0f) * float(cuts.size() - 1))]));
    });
}

}  // namespace hx
