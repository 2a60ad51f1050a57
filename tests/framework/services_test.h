#pragma once

#include "content/services.h"
#include "engine/scene/camera.h"
#include "support/engine_test.h"

namespace hx {

// An engine whose scene holds the framework's own objects, as the game builds them.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        while (!engine->scene.roots().empty()) engine->scene.roots().back()->DestroyNow();
        engine->scene.Load(BuildServices);
        Step();
    }
};

}  // namespace hx
