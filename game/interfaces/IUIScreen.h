// IUIScreen.h — what the screen loader needs of a screen: its object, canvas and fading group, and the
// switch that lets it take input once its fade-in has ended.
#pragma once

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class ScreenLoadController;

class IUIScreen {
public:
    virtual ~IUIScreen() = default;

    virtual engine::GameObject* obj() const = 0;
    virtual void SetObj(engine::GameObject* value) = 0;
    virtual engine::Canvas* canvas() const = 0;
    virtual void SetCanvas(engine::Canvas* value) = 0;
    // Its object's first child is the screen's content root.
    virtual engine::CanvasGroup* canvasGroup() const = 0;
    virtual void SetCanvasGroup(engine::CanvasGroup* value) = 0;

    virtual void Initialize(ScreenLoadController& screenLoadController) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace game
