/*
 * Drives a sliding panel and three on/off toggles from button clicks. Awake wires the listeners,
 * Start measures the panel and parks it closed, and OnDestroy unhooks the listeners. A click on
 * the main button goes through TogglePanel to ChangeState, while the toggle clicks end in Set,
 * which keeps flag and icon together.
 */
#include "framework/ui/items/SettingsButton.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"

namespace framework {

void SettingsButton::Describe(engine::TypeBuilder<SettingsButton>& b) {
    b.Name("framework::SettingsButton")
        .Field("_elementsContainer", &SettingsButton::_elementsContainer)
        .Field("_soundBtn", &SettingsButton::_soundBtn)
        .Field("_musicBtn", &SettingsButton::_musicBtn)
        .Field("_vibroBtn", &SettingsButton::_vibroBtn)
        .Field("OnAnimateButtons", &SettingsButton::OnAnimateButtons);
}

void SettingsButton::Awake() {
    _mainBtn = GetComponent<engine::Button>();
    _verticalLayoutGroup = _elementsContainer->GetComponent<engine::VerticalLayoutGroup>();
    _mainBtn->OnClick().AddListener(this, &SettingsButton::TogglePanel);
    _soundBtn.button->OnClick().AddListener(this, &SettingsButton::ToggleSound);
    _musicBtn.button->OnClick().AddListener(this, &SettingsButton::ToggleMusic);
    _vibroBtn.button->OnClick().AddListener(this, &SettingsButton::ToggleVibro);
}

void SettingsButton::Start() {
    // The measured height doubles as the closed position: a container 300 high rests at y = 300
    // and slides to y = 10 when opened.
    _fullHeightContainer = _elementsContainer->Rect().height;
    _elementsContainer->SetLocalPosition({0.0f, _fullHeightContainer, 0.0f});
    // All three start on, whatever State was bound in the data.
    Set(_vibroBtn, true);
    Set(_musicBtn, true);
    Set(_soundBtn, true);
}

void SettingsButton::OnDestroy() {
    // Each button is tested by itself, so one that is missing does not keep the others from being
    // unhooked.
    if (engine::Button* main = _mainBtn.Get()) main->OnClick().RemoveListener(this, &SettingsButton::TogglePanel);
    if (engine::Button* sound = _soundBtn.button.Get()) sound->OnClick().RemoveListener(this, &SettingsButton::ToggleSound);
    if (engine::Button* music = _musicBtn.button.Get()) music->OnClick().RemoveListener(this, &SettingsButton::ToggleMusic);
    if (engine::Button* vibro = _vibroBtn.button.Get()) vibro->OnClick().RemoveListener(this, &SettingsButton::ToggleVibro);
}

void SettingsButton::Set(Data& data, bool on) {
    // Checked before anything changes, since index 1 is read for "on"; a throw leaves State and
    // icon as they were.
    if (data.Sprites.size() < 2)
        throw std::invalid_argument("SettingsButton on '" + GetGameObject().Name() + "': a toggle needs its off and on sprites");
    data.State = on;
    data.Logo->SetSprite(data.Sprites[on ? 1 : 0].Get());
}

void SettingsButton::TogglePanel() {
    // OnAnimateButtons is raised inside this call, before the flag flips, so its listeners still
    // read IsShown() as false.
    ChangeState(!isShown);
    isShown = !isShown;
}

void SettingsButton::ChangeState(bool show) {
    using namespace engine::tween;
    Sequence sequence = NewSequence();
    const float y = show ? 10.0f : _fullHeightContainer;
    sequence.Append(LocalPositionAxis(*_elementsContainer, Axis::Y, y, 0.2f).WithEase(Ease::InBack, 1.0f));
    if (show) OnAnimateButtons.Invoke();
}

}  // namespace framework
