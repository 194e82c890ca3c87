// SdlAudioDevice.h — the default sound output through SDL's queue (no audio thread of ours).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backends/sdl_gl/AudioSink.h"

namespace engine::backend {

class SdlAudioDevice final : public IAudioSink {
public:
    // Null with `error` set when there is no sound device.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;

    int SampleRate() const override { return _rate; }
    int Channels() const override { return _channels; }
    std::size_t QueuedFrames() const override;
    void Queue(const float* interleaved, std::size_t frames) override;
    void SetPaused(bool paused);

private:
    SdlAudioDevice() = default;
    std::uint32_t _device = 0;
    int _rate = 48000;
    int _channels = 2;
};

}  // namespace engine::backend
