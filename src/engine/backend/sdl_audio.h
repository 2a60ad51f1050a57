#pragma once

#include <memory>

#include "engine/device/audio_device.h"

namespace hx {

// The sound card, or null where there is none.
std::shared_ptr<AudioDevice> OpenSdlAudio();

}  // namespace hx
