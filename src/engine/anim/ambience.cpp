/*
 * Multiplies the frame's time by one shared pace, which counts from the next call of Delta.
 */
#include "engine/anim/ambience.h"

#include "engine/core/local.h"
#include "engine/core/time.h"

namespace hx::Ambience {
namespace {

struct State {
    float pace = 1;
};

}  // namespace

void SetPace(float pace) { Local<State>().pace = pace; }

float Delta() { return Time::Delta() * Local<State>().pace; }

}  // namespace hx::Ambience
