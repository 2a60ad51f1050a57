/*
 * Starts the engine on a scene that holds only a camera.
 */
#include "content/content.h"

#include "engine/engine.h"
#include "engine/scene/camera.h"

namespace hx {

void StartGame(Engine& engine) {
    engine.scene.Load([](Scene& scene) { scene.Create("Main Camera").Add<Camera>(); });
}

}  // namespace hx
