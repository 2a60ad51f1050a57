#pragma once

#include <optional>
#include <string>

#include "engine/draw/drawable.h"

namespace hx {

// Carries animated values into a named parameter of a material, whenever one of them changes.
class ShaderPropertyBridge : public Component {
public:
    // An image or a sprite renderer.
    Ref<Drawable> target;
    std::string propName1;
    float propFloat1 = 0;
    int propInt1 = 0;
    Rgba propColor1 = transparent;

private:
    void OnFrame() override;

    float prePropFloat1 = 0;
    int prePropInt1 = 0;
    Rgba prePropColor1 = transparent;
};

// Gives the particles on its object a trail material, whenever that changes.
class ParticleTrailMaterialInject : public Component {
public:
    std::optional<Material> particleTrailRendererMaterial;

private:
    void OnFrame() override;

    std::optional<Material> preParticleTrailRendererMaterial;
};

}  // namespace hx
