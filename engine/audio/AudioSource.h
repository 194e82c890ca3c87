// AudioSource.h — plays clips on an object: one clip of its own (Play, looping or not) and any number of
// one-shots on top. Playing lasts the clip's length divided by the pitch, in real time (time scale does
// not slow sound). The voices live in the runtime's AudioSystem.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class AudioSystem;

class AudioSource final : public Behaviour {
public:
    AudioClip* Clip() const { return _clip.Get(); }
    void SetClip(AudioClip* clip) { _clip = Ref<AudioClip>(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float v);
    float Pitch() const { return _pitch; }
    void SetPitch(float p) { _pitch = p; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Starts the clip from its beginning (again, if it was playing); one-shots carry on.
    void Play();
    // Plays `clip` once at volume × volumeScale, alongside whatever else plays.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    bool IsPaused() const { return _paused; }
    // The clip or a one-shot is playing.
    bool IsPlaying() const;
    // Seconds into the source's own clip; 0 when it is not playing.
    float GetTime() const;

    static void Describe(TypeBuilder<AudioSource>& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem& System() const;
    bool CanPlay(const char* what) const;

    Ref<AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _mute = false;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _paused = false;
};

}  // namespace engine
