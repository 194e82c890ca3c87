// AudioSystem.h — the runtime's sound: the voices playing now and a record of everything started.
//
// Voices advance in real time at the start of each frame (the Input phase), by the unscaled delta times
// their source's pitch; a voice ends at its clip's end unless it loops, or when its source or clip is gone.
// A window backend mixes from Voices() (or Mix()), reading each voice's frame position; the headless
// backend only lets them run. Played() lists each start for tests and the debug console.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class AudioClip;
class AudioSource;

struct AudioVoice {
    int id = 0;
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    double position = 0.0;  // frames into the clip
    float volumeScale = 1.0f;
    bool oneShot = false;
};

struct AudioPlayRecord {
    std::string clip;    // the clip's name
    double time = 0.0;   // unscaled seconds since start-up
    float volume = 1.0f; // source volume × one-shot scale
    float pitch = 1.0f;
    bool oneShot = false;
    bool muted = false;
    std::string sourceName;  // the source's object
    Ref<AudioSource> source;
};

class AudioSystem final : public RuntimeModule {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;

    const std::vector<AudioVoice>& Voices() const { return _voices; }
    // The latest plays, newest last: at least the last KeptPlays of them (older ones go, so a long run does not
    // grow with every sound it ever played).
    static constexpr std::size_t KeptPlays = 512;
    const std::vector<AudioPlayRecord>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }
    // Records naming this clip.
    int PlayCount(std::string_view clipName) const;

    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float v) { _masterVolume = v; }
    // While paused no voice advances (the application lost focus, or a pause menu).
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

    // The gain a voice is heard at now: source volume × scale × master; 0 when muted or paused.
    float Gain(const AudioVoice& voice) const;
    // Renders the next `frames` frames of every voice from its current position into `out` (interleaved,
    // `channels` wide, added to what is there), resampled to `sampleRate`. Positions do not move.
    void Mix(float* out, std::size_t frames, int sampleRate, int channels) const;

    // Moves every voice on by `seconds` of real time.
    void Advance(double seconds);

    // Used by AudioSource.
    int Start(AudioSource& source, AudioClip& clip, float volumeScale, bool oneShot);
    void StopVoices(const AudioSource& source, bool oneShotsToo);
    const AudioVoice* MainVoice(const AudioSource& source) const;
    bool HasVoice(const AudioSource& source) const;

private:
    Runtime& _runtime;
    int _hook = 0;
    int _nextId = 1;
    float _masterVolume = 1.0f;
    bool _paused = false;
    std::vector<AudioVoice> _voices;
    std::vector<AudioPlayRecord> _played;
};

}  // namespace engine
