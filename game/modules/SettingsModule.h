// SettingsModule.h — the settings panel: one button slides it open and shut, another switches the game's
// sound on and off (the switch persists) and shows the matching icon.
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class SoundManager;

class SettingsModule final : public engine::Behaviour {
public:
    // Bound to the panel's buttons.
    void ToggleSettings();
    void ToggleSound();

    bool IsSettingsOpen() const { return _isSettingsOpen; }

    static void Describe(engine::TypeBuilder<SettingsModule>& b);

private:
    // Method injection: shows the icon of the stored switch.
    void Initialize(SoundManager& soundManager);
    void ShowSoundIcon(bool isSoundOn);
    void PlayClick() const;

    engine::Ref<engine::Animator> _settingsAnimator;
    engine::Ref<engine::Image> _soundIconImage;
    std::vector<engine::Ref<engine::Sprite>> _soundSprites;  // [0] sound on, [1] off
    engine::Ref<engine::AudioSource> _audioSource;
    bool _isSettingsOpen = false;
    SoundManager* _soundManager = nullptr;  // a module: lives for the process
};

}  // namespace game
