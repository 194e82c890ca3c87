/*
 * Answers three static play events by starting the caller's audio source, provided the switch is
 * on. GetClip chooses a clip by type, PlayRandomSound draws a footstep itself, and PutClip turns a
 * missing clip into a log entry and an early return. The events are heard only between Initialize
 * and Disable.
 */
#include "game/modules/SoundManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/infrastructure/TypeInitializer.h"

namespace game {

namespace {

void LogSoundNotFound() { engine::Debug::LogError("Sound not found"); }

// Puts the clip into the source, even when there is none; false (and logged) then.
bool PutClip(engine::AudioSource& audio, engine::AudioClip* clip) {
    audio.SetClip(clip);
    if (clip) return true;
    LogSoundNotFound();
    return false;
}

engine::AudioClip* ClipAt(const std::vector<engine::Ref<engine::AudioClip>>& clips, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index; with three clips,
    // 0 to 2 pass.
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size()) return nullptr;
    return clips[static_cast<std::size_t>(index)].Get();
}

}  // namespace

void SoundManager::InitializeModule(engine::di::Container& container) {
    container.Bind<SoundManager>().FromNew().AsSingle().NonLazy();
}

void SoundManager::Initialize(SoundSettings* soundSettings) {
    _soundSettings = soundSettings;
    // Read before the subscriptions, so the first event already meets the stored choice.
    _isSoundsActive = engine::PlayerPrefs::GetInt(kSoundKey) != 1;
    OnPlaySound.Add(this, &SoundManager::PlaySound);
    OnPlayRandomSound.Add(this, &SoundManager::PlayRandomSound);
    OnPlaySoundWithRandomPitch.Add(this, &SoundManager::PlaySoundWithRandomPitch);
}

void SoundManager::Disable() {
    // The events are static and outlive this object, so each Add in Initialize needs its Remove
    // here.
    OnPlaySound.Remove(this, &SoundManager::PlaySound);
    OnPlayRandomSound.Remove(this, &SoundManager::PlayRandomSound);
    OnPlaySoundWithRandomPitch.Remove(this, &SoundManager::PlaySoundWithRandomPitch);
}

bool SoundManager::ToggleSound() {
    // What was on is now off, and 1 means off.
    engine::PlayerPrefs::SetInt(kSoundKey, _isSoundsActive ? 1 : 0);
    // Only later requests are affected: a sound already playing is not stopped.
    _isSoundsActive = !_isSoundsActive;
    return _isSoundsActive;
}

void SoundManager::PlaySound(engine::AudioSource* audio, SoundType soundType, int parameter) {
    // A missing source is passed over silently here, while the two other handlers log it.
    if (!_isSoundsActive || !audio) return;
    if (!PutClip(*audio, GetClip(soundType, parameter))) return;
    audio->Play();
}

void SoundManager::PlayRandomSound(engine::AudioSource* audio, SoundType soundType) {
    if (!_isSoundsActive) return;
    if (!audio) {
        LogSoundNotFound();
        return;
    }
    if (soundType == SoundType::Footsteps) {
        const SoundSettings* settings = _soundSettings.Get();
        // Missing settings count as no clips, so the draw below neither reads a null pointer nor
        // picks from an empty range.
        const int count = settings ? static_cast<int>(settings->footsteps().size()) : 0;
        if (!PutClip(*audio, count > 0 ? ClipAt(settings->footsteps(), engine::Random::Range(0, count)) : nullptr))
            return;
    }
    audio->Play();  // any other type plays the clip the source already holds
}

void SoundManager::PlaySoundWithRandomPitch(engine::AudioSource* audio, SoundType soundType, int parameter) {
    if (!_isSoundsActive) return;
    if (!audio) {
        LogSoundNotFound();
        return;
    }
    if (!PutClip(*audio, GetClip(soundType, parameter))) return;
    // The pitch stays on the source afterwards, since PlaySound and PlayRandomSound do not set it.
    audio->SetPitch(engine::Random::Range(_pitchRange[0], _pitchRange[1]));
    audio->Stop();
    audio->Play();
}

engine::AudioClip* SoundManager::GetClip(SoundType soundType, int parameter) const {
    const SoundSettings* settings = _soundSettings.Get();
    if (!settings) return nullptr;
    switch (soundType) {
        case SoundType::ButtonClick: return settings->buttonClick();
        case SoundType::BuyEquipment: return settings->buyEquipment();
        case SoundType::Door: return settings->door();
        case SoundType::Scanner: return settings->scanner();
        case SoundType::Lose: return settings->lose();
        case SoundType::Win: return settings->win();
        case SoundType::Blasters: return ClipAt(settings->blasters(), parameter);
        // Footsteps are drawn in PlayRandomSound instead. With no default label, a compiler can
        // warn when a new sound type is left out.
        case SoundType::Footsteps:
        case SoundType::Ambience: return nullptr;
    }
    return nullptr;
}

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& b) {
    b.Name("game::SoundManager")
        .Marker<framework::IModule>()
        .Static<framework::TypeInitializer::ModuleInitializer>(framework::TypeInitializer::InitializeModuleName,
                                                               &SoundManager::InitializeModule);
}

}  // namespace game
