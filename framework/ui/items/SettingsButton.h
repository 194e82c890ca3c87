// SettingsButton.h — a settings button that slides out a panel of three toggle buttons (sound, music,
// vibration). The toggles only flip their icon and flag; nothing is applied here.
#pragma once

#include <vector>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace framework {

class SettingsButton final : public engine::Behaviour {
public:
    struct Data {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> Logo;
        std::vector<engine::Ref<engine::Sprite>> Sprites;  // [0] off, [1] on
        bool State = false;

        static void Describe(engine::TypeBuilder<Data>& b) {
            b.Name("framework::SettingsButton::Data")
                .Field("button", &Data::button)
                .Field("Logo", &Data::Logo)
                .Field("Sprites", &Data::Sprites)
                .Field("State", &Data::State);
        }
    };

    // Raised when the panel opens.
    engine::ActionList OnAnimateButtons;

    bool IsShown() const { return isShown; }
    const Data& SoundButton() const { return _soundBtn; }
    const Data& MusicButton() const { return _musicBtn; }
    const Data& VibroButton() const { return _vibroBtn; }

    static void Describe(engine::TypeBuilder<SettingsButton>& b);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void TogglePanel();
    void ChangeState(bool show);
    void ToggleSound() { Toggle(_soundBtn); }
    void ToggleMusic() { Toggle(_musicBtn); }
    void ToggleVibro() { Toggle(_vibroBtn); }
    void Toggle(Data& data) { Set(data, !data.State); }
    // Needs both sprites.
    void Set(Data& data, bool on);

    engine::Ref<engine::RectTransform> _elementsContainer;
    Data _soundBtn;
    Data _musicBtn;
    Data _vibroBtn;
    float _fullHeightContainer = 0.0f;
    engine::Ref<engine::Button> _mainBtn;
    bool isShown = false;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayoutGroup;
};

}  // namespace framework
