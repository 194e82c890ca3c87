// SystemInfo.h — what the device's graphics can do, as the backend reported it when it attached.
#pragma once

#include <string>

namespace engine {

struct GraphicsDevice {
    std::string version = "Null Device";  // no window: nothing draws
    bool supportsStencil = false;
};

struct SystemInfo {
    static const std::string& GraphicsDeviceVersion();
    // Whether depth-stencil render targets are available (the scanner's see-through skin needs them).
    static bool SupportsStencil();
    static void SetGraphicsDevice(GraphicsDevice device);
};

}  // namespace engine
