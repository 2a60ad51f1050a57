/*
 * Advances a picture index by elapsed time and writes the picture to the sprite renderer. Both
 * sprite setters clear the other kind of content and rewind, so a flip-book and a still picture
 * never compete.
 */
#include "framework/ez_anime_ctrl.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/draw/sprite_renderer.h"

namespace hx {

Ref<SpriteRenderer> EzAnimeCtrl::render() const { return object().Get<SpriteRenderer>(); }

void EzAnimeCtrl::SetSprites(const AnimeData& data) {
    anime = data;
    notAnime = {};
    Rewind();
}

void EzAnimeCtrl::SetSprite(Picture sprite) {
    anime = {};
    notAnime = sprite;
    Rewind();
}

void EzAnimeCtrl::SetSortingOrder(int sortingLayerId, int sortingOrder) const {
    if (const auto renderer = render()) renderer->sorting = {sortingLayerId, sortingOrder};
}

void EzAnimeCtrl::SetSortingOrder(int sortingOrder) const {
    if (const auto renderer = render()) renderer->sorting.order = sortingOrder;
}

void EzAnimeCtrl::OnFrame() {
    if (anime.animeSprites.empty() || anime.animeStep <= 0) return;
    timer += Time::Delta();
    if (timer < anime.animeStep) return;

    // With a step of 0.1, a timer of 0.35 makes 3 steps due and keeps about 0.05; index 4 of 5
    // pictures becomes 2.
    const int due = int(timer / anime.animeStep);
    // Rounding may leave a tiny negative rest, hence the floor at zero.
    timer = std::max(0.0f, timer - float(due) * anime.animeStep);
    index = (index + due) % int(anime.animeSprites.size());
    Show();
}

void EzAnimeCtrl::Rewind() {
    timer = 0;
    index = 0;
    Show();
}

void EzAnimeCtrl::Show() const {
    if (!anime.animeSprites.empty()) {
        render()->sprite = anime.animeSprites[index];
    } else if (notAnime) {
        render()->sprite = notAnime;
    }
}

}  // namespace hx
