/*
 * Keeps the list of playing voices, moves them on once per frame and renders them into a caller's
 * buffer. AudioSource adds and removes voices through Start and StopVoices; Advance, run from an
 * Input phase hook, moves positions and drops finished voices, while Mix only reads them. A
 * voice's source or clip may disappear while it plays, so Advance, Gain and Mix check for that.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSystem::AudioSystem(Runtime& runtime) : _runtime(runtime) {
    _hook = _runtime.AddPhaseHook(FramePhase::Input, [this] { Advance(_runtime.GetTime().unscaledDeltaTime); });
}

// The hook's lambda captures this, so it must go before the object does.
AudioSystem::~AudioSystem() { _runtime.RemovePhaseHook(_hook); }

int AudioSystem::PlayCount(std::string_view clipName) const {
    return static_cast<int>(std::count_if(_played.begin(), _played.end(),
                                          [&](const AudioPlayRecord& r) { return r.clip == clipName; }));
}

int AudioSystem::Start(AudioSource& source, AudioClip& clip, float volumeScale, bool oneShot) {
    AudioVoice v;
    v.id = _nextId++;
    v.source = Ref<AudioSource>(&source);
    v.clip = Ref<AudioClip>(&clip);
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    _voices.push_back(v);

    AudioPlayRecord r;
    // Names are copied into the record, so it stays readable after the clip or source is gone.
    r.clip = clip.Name();
    r.time = _runtime.GetTime().unscaledTime;
    r.volume = source.Volume() * volumeScale;
    r.pitch = source.Pitch();
    r.oneShot = oneShot;
    r.muted = source.Mute();
    r.sourceName = source.GetGameObject().Name();
    r.source = Ref<AudioSource>(&source);
    // Trimmed in batches, so the record costs one move per play on average.
    if (_played.size() >= 2 * KeptPlays)
        _played.erase(_played.begin(), _played.end() - static_cast<std::ptrdiff_t>(KeptPlays - 1));
    // With KeptPlays at 512, reaching 1024 records cuts the list to the newest 511, and this push
    // makes 512.
    _played.push_back(std::move(r));
    return v.id;
}

void AudioSystem::StopVoices(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(_voices, [&](const AudioVoice& v) {
        return v.source.Get() == &source && (oneShotsToo || !v.oneShot);
    });
}

const AudioVoice* AudioSystem::MainVoice(const AudioSource& source) const {
    for (const auto& v : _voices)
        if (v.source.Get() == &source && !v.oneShot) return &v;
    return nullptr;
}

bool AudioSystem::HasVoice(const AudioSource& source) const {
    return std::any_of(_voices.begin(), _voices.end(), [&](const AudioVoice& v) { return v.source.Get() == &source; });
}

float AudioSystem::Gain(const AudioVoice& v) const {
    const AudioSource* s = v.source.Get();
    if (!s || s->Mute() || s->IsPaused() || _paused) return 0.0f;
    // Clamping turns a negative volume into silence instead of an inverted wave.
    return std::max(0.0f, s->Volume() * v.volumeScale * _masterVolume);
}

void AudioSystem::Advance(double seconds) {
    if (_paused || seconds <= 0.0) {
        // Nothing moves in this case, but voices that lost their source or clip are still dropped.
        std::erase_if(_voices, [](const AudioVoice& v) { return !v.source || !v.clip; });
        return;
    }
    std::erase_if(_voices, [&](AudioVoice& v) {
        const AudioSource* s = v.source.Get();
        const AudioClip* c = v.clip.Get();
        if (!s || !c) return true;
        if (s->IsPaused()) return false;
        const double frames = static_cast<double>(c->FrameCount());
        if (frames <= 0.0) return true;
        // Seconds times the clip's rate gives frames: 0.5 s at 44100 Hz and pitch 2 moves 44100
        // frames. The pitch's sign is dropped, so a negative pitch plays forwards.
        v.position += seconds * c->Frequency() * std::abs(s->Pitch());
        if (v.position < frames) return false;
        if (!v.oneShot && s->Loop()) {
            // Keeping the overshoot holds the loop in time: position 1050 in a 1000-frame clip
            // goes on from 50.
            v.position = std::fmod(v.position, frames);
            return false;
        }
        return true;
    });
}

void AudioSystem::Mix(float* out, std::size_t frames, int sampleRate, int channels) const {
    if (!out || frames == 0 || sampleRate <= 0 || channels <= 0) return;
    for (const AudioVoice& v : _voices) {
        const float gain = Gain(v);
        const AudioClip* clip = v.clip.Get();
        // A gain above 0 also proves the source exists, which the v.source-> calls below depend
        // on.
        if (gain <= 0.0f || !clip) continue;
        const std::vector<float>& samples = clip->Samples();
        const int clipChannels = clip->Channels();
        const std::size_t clipFrames = samples.size() / static_cast<std::size_t>(clipChannels);
        if (clipFrames == 0) continue;
        const bool loop = !v.oneShot && v.source->Loop();
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 mixed to 44100 Hz steps by 0.5,
        // so every other output frame is blended from two neighbours.
        const double step = static_cast<double>(clip->Frequency()) * std::abs(v.source->Pitch()) / sampleRate;
        double pos = v.position;
        for (std::size_t f = 0; f < frames; ++f, pos += step) {
            if (pos >= static_cast<double>(clipFrames)) {
                if (!loop) break;
                pos = std::fmod(pos, static_cast<double>(clipFrames));
            }
            const auto i0 = static_cast<std::size_t>(pos);
            // The last frame blends with frame 0 when looping, for a smooth wrap, and otherwise
            // with itself, so the read stays inside the samples.
            const std::size_t i1 = i0 + 1 < clipFrames ? i0 + 1 : (loop ? 0 : i0);
            const float t = static_cast<float>(pos - static_cast<double>(i0));
            for (int ch = 0; ch < channels; ++ch) {
                // Extra output channels repeat the clip's last one, so mono fills both sides of
                // stereo; a stereo clip mixed to mono is heard from its first channel only.
                const auto src = static_cast<std::size_t>(std::min(ch, clipChannels - 1));
                const float a = samples[i0 * static_cast<std::size_t>(clipChannels) + src];
                const float b = samples[i1 * static_cast<std::size_t>(clipChannels) + src];
                out[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(ch)] += (a + (b - a) * t) * gain;
            }
        }
    }
}

}  // namespace engine
