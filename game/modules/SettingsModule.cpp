/*
 * Turns two button commands into an animator trigger and a sound switch, each starting with a
 * click. Whether the panel is open is remembered here, while the sound state belongs to
 * SoundManager, whose answer picks the icon. Until Initialize has been injected, ToggleSound only
 * clicks.
 */
#include "game/modules/SettingsModule.h"

#include "engine/di/Injection.h"
#include "game/modules/SoundManager.h"

namespace game {

void SettingsModule::Initialize(SoundManager& soundManager) {
    _soundManager = &soundManager;
    ShowSoundIcon(soundManager.isSoundActive());
}

void SettingsModule::ToggleSettings() {
    PlayClick();
    const bool wasOpen = _isSettingsOpen;
    // Flips even without an animator, so the state follows the presses alone.
    _isSettingsOpen = !_isSettingsOpen;
    if (auto* animator = _settingsAnimator.Get()) animator->SetTrigger(wasOpen ? "Hide" : "Show");
}

void SettingsModule::ToggleSound() {
    // Asked for before the switch: turning sound off still clicks, turning it on does not.
    PlayClick();
    if (_soundManager) ShowSoundIcon(_soundManager->ToggleSound());
}

void SettingsModule::ShowSoundIcon(bool isSoundOn) {
    const std::size_t index = isSoundOn ? 0 : 1;
    // With a single sprite in the list, switching sound off leaves the icon as it was.
    if (auto* icon = _soundIconImage.Get(); icon && index < _soundSprites.size())
        icon->SetSprite(_soundSprites[index].Get());
}

void SettingsModule::PlayClick() const {
    // Goes through the static event, so a click needs no SoundManager pointer; the 0 is not used
    // for ButtonClick.
    SoundManager::OnPlaySound.Raise(_audioSource.Get(), SoundSettings::SoundType::ButtonClick, 0);
}

void SettingsModule::Describe(engine::TypeBuilder<SettingsModule>& b) {
    b.Name("game::SettingsModule")
        .Field("_settingsAnimator", &SettingsModule::_settingsAnimator)
        .Field("_soundIconImage", &SettingsModule::_soundIconImage)
        .Field("_soundSprites", &SettingsModule::_soundSprites)
        .Field("_audioSource", &SettingsModule::_audioSource)
        .Command("ToggleSettings", &SettingsModule::ToggleSettings)
        .Command("ToggleSound", &SettingsModule::ToggleSound)
        .Static<engine::di::InjectSig>(engine::di::kInjectName,
                                       engine::di::Method<&SettingsModule::Initialize>());
}

}  // namespace game
