/*
 * Turns a component's play, stop and pause requests into voices held by the runtime's AudioSystem,
 * keeping only settings and a pause flag here. Volume, pitch, mute and loop are read from the
 * source while its voices advance and mix, so a change is heard in sounds already playing.
 * Disabling the source ends all its voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& b) {
    b.Name("engine::AudioSource")
        .Field("_clip", &AudioSource::_clip)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_mute", &AudioSource::_mute)
        .Field("_loop", &AudioSource::_loop)
        .Field("_playOnAwake", &AudioSource::_playOnAwake)
        .Command("Play", &AudioSource::Play)
        .Command("Stop", &AudioSource::Stop)
        .Command("Pause", &AudioSource::Pause)
        .Command("UnPause", &AudioSource::UnPause);
}

AudioSystem& AudioSource::System() const { return GetRuntime().GetModule<AudioSystem>(); }

void AudioSource::SetVolume(float v) { _volume = v; }
void AudioSource::SetLoop(bool loop) { _loop = loop; }

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source ('" + GetGameObject().Name() + "')");
    return false;
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    _paused = false;
    AudioSystem& system = System();
    // Clearing the old main voice first leaves at most one per source, which MainVoice counts on.
    // It happens even with no clip set, so Play then just silences the previous clip.
    system.StopVoices(*this, false);
    if (AudioClip* clip = _clip.Get()) system.Start(*this, *clip, 1.0f, false);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Debug::LogError("PlayOneShot was called with a null AudioClip on '" + GetGameObject().Name() + "'");
        return;
    }
    if (!CanPlay("play")) return;
    System().Start(*this, *clip, volumeScale, true);
}

void AudioSource::Stop() {
    _paused = false;
    if (auto* system = GetRuntime().FindModule<AudioSystem>()) system->StopVoices(*this, true);
}

// The voices stay listed: Advance skips them and Gain gives 0, so UnPause resumes at the same
// position.
void AudioSource::Pause() { _paused = true; }

void AudioSource::UnPause() { _paused = false; }

bool AudioSource::IsPlaying() const {
    if (_paused) return false;
    const auto* system = GetRuntime().FindModule<AudioSystem>();
    return system && system->HasVoice(*this);
}

float AudioSource::GetTime() const {
    const auto* system = GetRuntime().FindModule<AudioSystem>();
    const AudioVoice* v = system ? system->MainVoice(*this) : nullptr;
    const AudioClip* clip = v ? v->clip.Get() : nullptr;
    // Position counts clip frames, so 22050 frames at 44100 Hz give 0.5 s, whatever the pitch.
    return clip ? static_cast<float>(v->position / clip->Frequency()) : 0.0f;
}

}  // namespace engine
