#pragma once

#include "engine/scene/component.h"
#include "framework/anime_data.h"

namespace hx {

class SpriteRenderer;

// Shows a flip-book or a still picture on the sprite renderer of its object. A slow frame skips pictures.
class EzAnimeCtrl : public Component {
public:
    // It plays while it has pictures.
    AnimeData anime;
    Picture notAnime;

    void SetSprites(const AnimeData& data);
    void SetSprite(Picture sprite);
    void SetSortingOrder(int sortingLayerId, int sortingOrder) const;
    void SetSortingOrder(int sortingOrder) const;

private:
    void OnStart() override { Rewind(); }
    void OnFrame() override;

    Ref<SpriteRenderer> render() const;
    void Rewind();
    void Show() const;

    float timer = 0;
    int index = 0;
};

}  // namespace hx
