// AudioFeeder.h — keeps a sink fed with the engine's voices, in step with real time.
//
// The runtime moves its voices on at the start of each frame; once per frame the feeder mixes exactly the
// frames that frame's real time adds (AudioSystem::Mix from the voices' current positions), so nothing
// plays twice or is skipped. A short lead of silence absorbs uneven frames; after a stall the lead is
// topped up with silence, and when the sink runs far ahead the frame's sound is dropped.
#pragma once

#include <vector>

#include "backends/sdl_gl/AudioSink.h"

namespace engine {
class AudioSystem;
}

namespace engine::backend {

class AudioFeeder {
public:
    static constexpr double kLeadSeconds = 0.05;
    static constexpr double kMaxQueuedSeconds = 0.25;

    explicit AudioFeeder(IAudioSink& sink) : _sink(sink) {}

    void Feed(const AudioSystem& system, double seconds);

private:
    IAudioSink& _sink;
    double _carry = 0.0;  // part of a frame owed by the previous call
    std::vector<float> _buffer;
};

}  // namespace engine::backend
