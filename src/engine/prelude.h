#pragma once

// What nearly every source file of the game uses of the engine.
#include "engine/core/local.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
