/*
 * Averages over windows of at least half a second: 30 frames in 0.5 seconds show as 60fps.
 */
#include "framework/fps_text.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"

namespace hx {

void FpsText::OnFrame() {
    ++frameCount;
    const float elapsed = Time::Real() - prevTime;
    if (elapsed < 0.5f) return;
    object().Get<Label>()->text = Format("{0}fps", float(frameCount) / elapsed);
    frameCount = 0;
    prevTime = Time::Real();
}

}  // namespace hx
