/*
 * Copies the described canvas and group into the properties other code uses, hides the screen, and
 * stops its tweens on destruction.
 */
#include "game/ui/UIScreen.h"

#include "engine/tween/TweenManager.h"

namespace game {

void UIScreen::Start() {
    _obj = &GetGameObject();
    _canvasGroup = _generalCanvasGroup;
    _canvasProperty = _canvas;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
}

void UIScreen::OnDestroy() {
    // Catches tweens made WithTarget(*this), like ResultScreen's percentage count.
    engine::tween::TweenManager::Current().KillByTarget(*this);
}

void UIScreen::Describe(engine::TypeBuilder<UIScreen>& b) {
    b.Name("game::UIScreen")
        .Field("_canvas", &UIScreen::_canvas)
        .Field("_generalCanvasGroup", &UIScreen::_generalCanvasGroup);
}

}  // namespace game
