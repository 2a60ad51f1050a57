/*
 * Collects the renderers from the object and its named children, and derives the tag fields from
 * the name of the source picture.
 */
#include "framework/pixel_material.h"

namespace hx {

void PixelMaterial::InitComponent() {
    const auto rendererOf = [this](std::string_view name) {
        const auto child = object().Find(name);
        return child ? child->Get<SpriteRenderer>() : nullptr;
    };
    SourceRenderer = object().Get<SpriteRenderer>();
    MaterialPartsRenderer = rendererOf("MaterialParts");
    CompositeRenderer = rendererOf("Composite");
    ResizedRenderer = rendererOf("Resized");
}

void PixelMaterial::OnSceneChanged() {
    // The lookup is skipped once a source is known, so children added later need a call to
    // InitComponent.
    if (!SourceRenderer) InitComponent();
    fileTag = FileTag(SourceRenderer->sprite.name());
    hasSize = fileTag.hasNumber();
    odd = fileTag.IsTag(FileTagKind::odd);
}

}  // namespace hx
