/*
 * Each component keeps a copy of what it last handed over and writes again only when its field
 * differs from that copy.
 */
#include "framework/material_bridges.h"

#include "engine/draw/particles.h"

namespace hx {

void ShaderPropertyBridge::OnFrame() {
    if (!target) return;
    // The three values share one parameter name, so when several change in the same frame the last
    // one carried, the colour, stays.
    const auto carry = [this](const auto& value, auto& written) {
        if (value != written) target->material.parameters[propName1] = written = value;
    };
    carry(propFloat1, prePropFloat1);
    carry(propInt1, prePropInt1);
    carry(propColor1, prePropColor1);
}

void ParticleTrailMaterialInject::OnFrame() {
    // The copy is updated only once particles are found; until then the hand-over is tried again
    // in each frame.
    if (particleTrailRendererMaterial == preParticleTrailRendererMaterial) return;
    if (const auto particles = object().Get<Particles>()) {
        particles->trailMaterial = preParticleTrailRendererMaterial = particleTrailRendererMaterial;
    }
}

}  // namespace hx
