// PlatformAllocations.h — the window system, the GL driver and the sound server keep a few allocations
// for the life of the process, which the leak checker of sanitized builds would report at exit. Calls
// into them are made inside a PlatformAllocations scope; elsewhere it does nothing.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine::backend {

class PlatformAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    PlatformAllocations() { __lsan_disable(); }
    ~PlatformAllocations() { __lsan_enable(); }
#else
    PlatformAllocations() {}  // user-provided, so a scope object is not an unused variable
    ~PlatformAllocations() {}
#endif
    PlatformAllocations(const PlatformAllocations&) = delete;
    PlatformAllocations& operator=(const PlatformAllocations&) = delete;
};

}  // namespace engine::backend
