/*
 * Prints the wait state, the current frame rate and its mean over a ring of 64 samples.
 */
#include "flow/frame_readout.h"

#include <numeric>

#include "engine/core/time.h"
#include "framework/debug.h"

namespace hx {

void FrameReadout::Print(std::string_view waitState, float waitLeft, std::string_view state) {
    constexpr float timeScale = 1;
    Qento::Debug::Dlog("update:{0}:{1:0.00}/{2:0.00}", waitState, waitLeft, timeScale);

    const float rate = Time::Delta() > 0 ? 1 / Time::Delta() : 0;
    // Unfilled places count as 0: after 16 frames at a rate of 60 the mean reads 15.
    afps[++ifps % afps.size()] = rate;
    const float mean = std::reduce(afps.begin(), afps.end()) / float(afps.size());
    Qento::Debug::Dlog("{0:00.0}/{1:00.0}:state:{2}\n", rate, mean, state);
}

}  // namespace hx
