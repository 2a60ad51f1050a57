/*
 * Gives access to the device description held in the engine's setup.
 */
#include "engine/device/device_info.h"

#include "engine/engine.h"

namespace hx {

const DeviceInfo& DeviceInfo::Current() { return Engine::Current().setup.device; }

}  // namespace hx
