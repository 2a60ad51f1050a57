#pragma once

namespace hx {

class Scene;

// The framework's objects: the camera with its aspect manager, the pointer, the debug overlay, the sound and the
// picture tables. All else in the scene relies on them, so they come first.
void BuildServices(Scene& scene);

}  // namespace hx
