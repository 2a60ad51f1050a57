#pragma once

#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "framework/file_tag.h"

namespace hx {

// The authoring settings of a pixel-art sprite, and the renderers of its stages. It does nothing while the game runs.
class PixelMaterial : public Component {
public:
    FileTag fileTag;
    bool hasSize = false;
    bool odd = false;
    int scale = 0;
    int resizeBasic = 100;
    int resizeNumbered = 112;
    bool withMaterialName = false, alphaEdge = false, fillHole = false, dropShadow = false;
    Rgba shadowColor = transparent;
    Vec2 shadowPos{};
    std::vector<Picture> batImages;
    Ref<SpriteRenderer> SourceRenderer, MaterialPartsRenderer, CompositeRenderer, ResizedRenderer;

    void InitComponent();
    // Reads the tags of the source picture's name.
    void OnSceneChanged();
};

}  // namespace hx
