// UIScreen.h — the base of the game's screens. A screen is made invisible on its first frame and becomes
// active (takes its buttons) when the screen loader's fade-in has ended. Subclasses that replace Start call
// UIScreen::Start from theirs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/interfaces/IUIScreen.h"

namespace game {

class UIScreen : public engine::Behaviour, public IUIScreen {
public:
    engine::GameObject* obj() const override { return _obj.Get(); }
    void SetObj(engine::GameObject* value) override { _obj = value; }
    engine::Canvas* canvas() const override { return _canvasProperty.Get(); }
    void SetCanvas(engine::Canvas* value) override { _canvasProperty = value; }
    engine::CanvasGroup* canvasGroup() const override { return _canvasGroup.Get(); }
    void SetCanvasGroup(engine::CanvasGroup* value) override { _canvasGroup = value; }

    void Initialize(ScreenLoadController& screenLoadController) override {
        _screenLoadController = &screenLoadController;
    }
    void Activate() override { _isActive = true; }
    void Deactivate() override { _isActive = false; }

    bool IsActive() const { return _isActive; }

    static void Describe(engine::TypeBuilder<UIScreen>& b);

protected:
    // Fills obj, canvas and canvasGroup and hides the screen.
    void Start() override;
    // Stops the tweens aimed at this component.
    void OnDestroy() override;

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _generalCanvasGroup;
    ScreenLoadController* _screenLoadController = nullptr;
    // Screens ignore their buttons while false.
    bool _isActive = false;

private:
    engine::Ref<engine::GameObject> _obj;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Canvas> _canvasProperty;
};

}  // namespace game
