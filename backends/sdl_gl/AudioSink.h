// AudioSink.h — where mixed sound goes: the sound card's queue, or a buffer in tests.
#pragma once

#include <cstddef>

namespace engine::backend {

class IAudioSink {
public:
    virtual ~IAudioSink() = default;
    virtual int SampleRate() const = 0;
    virtual int Channels() const = 0;
    // Frames written and not yet played.
    virtual std::size_t QueuedFrames() const = 0;
    virtual void Queue(const float* interleaved, std::size_t frames) = 0;
};

}  // namespace engine::backend
