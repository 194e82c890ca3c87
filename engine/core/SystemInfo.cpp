/*
 * Reads and replaces the graphics description held by the current runtime. The version is returned
 * by reference, so replacing the device changes what an earlier caller sees.
 */
#include "engine/core/SystemInfo.h"

#include "engine/core/Runtime.h"

namespace engine {

const std::string& SystemInfo::GraphicsDeviceVersion() { return Runtime::Current().GetGraphicsDevice().version; }
bool SystemInfo::SupportsStencil() { return Runtime::Current().GetGraphicsDevice().supportsStencil; }
void SystemInfo::SetGraphicsDevice(GraphicsDevice device) { Runtime::Current().GetGraphicsDevice() = std::move(device); }

}  // namespace engine
