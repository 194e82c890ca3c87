// SoundManager.h — plays one-shot sounds on a caller's audio source when one of its static events asks,
// unless the player switched sound off. The switch is stored under "sound": 1 is off, anything else on.
#pragma once

#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "framework/infrastructure/IModule.h"
#include "game/data/SoundSettings.h"

namespace game {

class SoundManager final : public framework::IModule {
public:
    using SoundType = SoundSettings::SoundType;

    // (source, sound, parameter): for Blasters the parameter is the blaster's index.
    static inline engine::Event<engine::AudioSource*, SoundType, int> OnPlaySound{"SoundManager::OnPlaySound"};
    static inline engine::Event<engine::AudioSource*, SoundType> OnPlayRandomSound{"SoundManager::OnPlayRandomSound"};
    static inline engine::Event<engine::AudioSource*, SoundType, int> OnPlaySoundWithRandomPitch{
        "SoundManager::OnPlaySoundWithRandomPitch"};
    static inline engine::Event<engine::AudioSource*, SoundType, int> OnStopSound{"SoundManager::OnStopSound"};

    static constexpr std::string_view kSoundKey = "sound";

    static void InitializeModule(engine::di::Container& container);

    // Takes the clips, reads the switch and starts hearing the play events.
    void Initialize(SoundSettings* soundSettings);
    // Stops hearing them.
    void Disable();
    // Flips the switch, stores it and returns whether sound is now on.
    bool ToggleSound();
    bool isSoundActive() const { return _isSoundsActive; }

    static void Describe(engine::TypeBuilder<SoundManager>& b);

private:
    void PlaySound(engine::AudioSource* audio, SoundType soundType, int parameter = 0);
    void PlayRandomSound(engine::AudioSource* audio, SoundType soundType);
    void PlaySoundWithRandomPitch(engine::AudioSource* audio, SoundType soundType, int parameter);
    // Null for a sound the settings do not hold (Footsteps and Ambience are never played by type).
    engine::AudioClip* GetClip(SoundType soundType, int parameter) const;

    bool _isSoundsActive = true;
    engine::Ref<SoundSettings> _soundSettings;
    static constexpr std::array<float, 2> _pitchRange{0.8f, 1.2f};
};

}  // namespace game
