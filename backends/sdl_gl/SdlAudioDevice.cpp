/*
 * Opens the default playback device as stereo 32-bit float and lets the caller push samples into
 * SDL's queue, converting between frames and bytes on the way.
 */
#include "backends/sdl_gl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include "backends/sdl_gl/PlatformAllocations.h"

namespace engine::backend {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    PlatformAllocations platform;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    // `want.callback` stays null, which selects queue mode. The last 0 allows no format changes,
    // so SDL converts internally and the samples remain floats.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        error = SDL_GetError();
        // Balances the successful init above, as the destructor does for an opened device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice);
    d->_device = id;
    d->_rate = have.freq;
    d->_channels = have.channels;
    // SDL opens devices paused; playback starts here.
    SDL_PauseAudioDevice(id, 0);
    return d;
}

SdlAudioDevice::~SdlAudioDevice() {
    PlatformAllocations platform;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::size_t SdlAudioDevice::QueuedFrames() const {
    // A stereo frame takes 8 bytes, so 8192 queued bytes are 1024 frames.
    return SDL_GetQueuedAudioSize(_device) / (sizeof(float) * static_cast<std::size_t>(_channels));
}

void SdlAudioDevice::Queue(const float* interleaved, std::size_t frames) {
    SDL_QueueAudio(_device, interleaved, static_cast<Uint32>(frames * sizeof(float) * static_cast<std::size_t>(_channels)));
}

void SdlAudioDevice::SetPaused(bool paused) { SDL_PauseAudioDevice(_device, paused ? 1 : 0); }

}  // namespace engine::backend
