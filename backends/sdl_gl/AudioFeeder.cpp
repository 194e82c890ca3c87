/*
 * Turns elapsed time into a whole number of sound frames, mixes that many and queues them, with
 * silence put in front when the sink runs low.
 */
#include "backends/sdl_gl/AudioFeeder.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine::backend {

void AudioFeeder::Feed(const AudioSystem& system, double seconds) {
    const double rate = _sink.SampleRate();
    const auto channels = static_cast<std::size_t>(_sink.Channels());
    // At 44100 Hz, 0.0101 s is 445.41 frames: 445 are mixed now and 0.41 is carried over. Negative
    // time counts as none.
    _carry += std::max(0.0, seconds) * rate;
    const auto frames = static_cast<std::size_t>(std::floor(_carry));
    _carry -= static_cast<double>(frames);

    const std::size_t queued = _sink.QueuedFrames();
    // The frames counted above are already off _carry, so dropped sound is not made up later.
    if (queued > static_cast<std::size_t>(kMaxQueuedSeconds * rate)) return;  // far ahead: let it drain
    // At 48000 Hz the lead is 2400 frames, refilled once fewer than 600 are queued.
    if (queued < static_cast<std::size_t>(kLeadSeconds * rate * 0.25)) {
        const auto lead = static_cast<std::size_t>(kLeadSeconds * rate) - queued;
        _buffer.assign(lead * channels, 0.0f);
        _sink.Queue(_buffer.data(), lead);
    }
    if (frames == 0) return;
    _buffer.assign(frames * channels, 0.0f);
    system.Mix(_buffer.data(), frames, static_cast<int>(rate), static_cast<int>(channels));
    for (float& s : _buffer) s = std::clamp(s, -1.0f, 1.0f);
    _sink.Queue(_buffer.data(), frames);
}

}  // namespace engine::backend
