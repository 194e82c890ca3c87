// IBackend.h — what the window (or its absence) does for the frame loop: events in, pictures out.
#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace engine::backend {

class IBackend {
public:
    virtual ~IBackend() = default;
    virtual std::string Name() const = 0;
    // Hooks the backend's input and rendering into the runtime's frame phases.
    virtual bool Attach(Runtime& runtime) = 0;
    virtual void Detach(Runtime& runtime) = 0;
    // Seconds until the next frame should start, given the target frame rate; headless returns 0.
    virtual double FramePacing(int targetFrameRate) = 0;
};

}  // namespace engine::backend
