/*
 * Builds screens through the factory, checks their parts, caches them by type and fades them with
 * tweens. The cache holds Refs, so a lookup has to cope with a screen that went with its scene.
 * LoadScreen and UnloadScreen hand the fade a callback that does the last step, activation or
 * release, and do not wait for it.
 */
#include "game/controllers/ScreenLoadController.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "framework/infrastructure/TypeInitializer.h"

namespace game {

namespace {

// The first child of the fading group's object.
engine::Transform& ContentRoot(engine::CanvasGroup& canvasGroup) {
    // The child is not checked here, so the group must have one: MissingScreenPart ensures it for
    // loads, and UnloadScreen tests it before fading.
    return *canvasGroup.GetTransform().GetChild(0);
}

// What the loader needs of a new instance, or null when it has it all.
const char* MissingScreenPart(const IUIScreen* screen) {
    // The null test comes first because the others read through the screen. The text completes
    // LoadScreen's error, as in "Screen LoseScreen: its template has no canvas".
    if (!screen) return "no IUIScreen component";
    if (!screen->canvas()) return "no canvas";
    const engine::CanvasGroup* group = screen->canvasGroup();
    if (!group || group->GetTransform().ChildCount() == 0)
        return "no canvas group with its content as first child";
    return nullptr;
}

}  // namespace

void ScreenLoadController::InitializeModule(engine::di::Container& container) {
    container.Bind<ScreenLoadController>().FromNew().AsSingle().NonLazy();
}

engine::Task<IUIScreen*> ScreenLoadController::LoadScreen(ScreenType screenType, engine::Transform* parent,
                                                          engine::di::Container* container) {
    if (auto cached = _screens.find(screenType); cached != _screens.end()) {
        // A cached screen is returned at once: no second fade or event, and parent and container
        // go unused.
        if (IUIScreen* screen = cached->second.Get()) co_return screen;
        _screens.erase(cached);  // it went with its scene
    }

    const std::string key = engine::EnumToString(screenType);
    engine::Transform* part = co_await CreateScreenPart(screenType, parent, container);
    if (!part) throw ScreenLoadError("Screen " + key + ": its template did not load");
    auto* screen = part->GetGameObject().GetComponent<IUIScreen>();
    if (const char* missing = MissingScreenPart(screen)) {
        // The rejected instance already exists, so it is handed back to the factory before the
        // error leaves.
        _screensFactory.Release(&part->GetGameObject());
        throw ScreenLoadError("Screen " + key + ": its template has " + missing);
    }
    screen->Initialize(*this);

    // Another load of this type finished while this one waited: the later screen wins.
    if (_screens.contains(screenType)) UnloadScreen(screenType).Forget();
    _screens[screenType] = screen;

    // Starts the fade without waiting for it, so the caller gets a screen that is not active yet.
    // The Ref keeps the callback from activating a screen that is gone by the end of the fade.
    FadeIn(*screen->canvasGroup(), [faded = engine::Ref<IUIScreen>(screen)] {
        if (IUIScreen* live = faded.Get()) live->Activate();
    });
    AttachUiCamera(*screen->canvas());
    _additionalScreenIsActive = true;
    OnScreenChange.Raise(true);
    co_return screen;
}

engine::Task<engine::Transform*> ScreenLoadController::CreateScreenPart(ScreenType screenType,
                                                                        engine::Transform* parent,
                                                                        engine::di::Container* container) {
    std::string key = engine::EnumToString(screenType);
    if (container) return _screensFactory.CreatePart(std::move(key), *container, parent);
    return _screensFactory.CreatePart(std::move(key), parent);
}

engine::Task<void> ScreenLoadController::UnloadScreen(ScreenType screenType) {
    auto cached = _screens.find(screenType);
    if (cached == _screens.end()) co_return;

    const engine::Ref<IUIScreen> screen = cached->second;
    if (IUIScreen* live = screen.Get()) live->Deactivate();
    // Dropped before the fade, so a load during it builds a new screen instead of returning the
    // one fading out.
    _screens.erase(cached);
    if (IUIScreen* live = screen.Get()) {
        auto release = [this, obj = engine::Ref<engine::GameObject>(live->obj())] {
            _screensFactory.Release(obj);
            _additionalScreenIsActive = false;
            OnScreenChange.Raise(false);
        };
        if (engine::CanvasGroup* group = live->canvasGroup(); group && group->GetTransform().ChildCount() > 0)
            FadeOut(*group, std::move(release));
        else
            release();  // nothing left to fade
    }
    // Shorter than the fade: the caller goes on after 100 ms, about 300 ms before a fading screen
    // is released.
    co_await engine::Delay(kUnloadMilliseconds);
}

engine::Task<void> ScreenLoadController::SimpleUnloadScreen(ScreenType screenType) {
    // erase gives the number of entries removed; 0 means nothing was cached, and the task ends
    // without the delay.
    if (_screens.erase(screenType) == 0) co_return;
    co_await engine::Delay(kSimpleUnloadMilliseconds);
}

void ScreenLoadController::FadeIn(engine::CanvasGroup& canvasGroup, std::function<void()> onComplete) {
    engine::Transform& content = ContentRoot(canvasGroup);
    content.SetLocalScale(glm::vec3(_upperScale));
    canvasGroup.SetAlpha(0.0f);
    engine::tween::Alpha(canvasGroup, 1.0f, kFadeSeconds).WithEase(engine::tween::Ease::Linear);
    // Carries the callback for both tweens, since they last equally long.
    engine::tween::Scale(content, 1.0f, kFadeSeconds).OnComplete(std::move(onComplete));
}

void ScreenLoadController::FadeOut(engine::CanvasGroup& canvasGroup, std::function<void()> onComplete) {
    engine::Transform& content = ContentRoot(canvasGroup);
    // A fade-in still running would fight this one and activate the screen at its end.
    auto& tweens = engine::tween::TweenManager::Current();
    // Two kills are needed, as the alpha tween targets the group and the scale tween its content.
    tweens.KillByTarget(canvasGroup);
    tweens.KillByTarget(content);
    engine::tween::Alpha(canvasGroup, 0.0f, kFadeSeconds).WithEase(engine::tween::Ease::Linear);
    engine::tween::Scale(content, _upperScale, kFadeSeconds)
        .WithEase(engine::tween::Ease::Linear)
        .OnComplete(std::move(onComplete));
}

void ScreenLoadController::AttachUiCamera(engine::Canvas& canvas) {
    const std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
    // Index 1 needs at least two cameras; with fewer, the load still succeeds and the canvas is
    // left as it was.
    if (cameras.size() > 1)
        canvas.SetWorldCamera(cameras[1]);
    else
        engine::Debug::LogWarning("<color=red>No UI camera</color>");
}

void ScreenLoadController::Describe(engine::TypeBuilder<ScreenLoadController>& b) {
    b.Name("game::ScreenLoadController")
        .Marker<framework::IModule>()
        .Static<framework::TypeInitializer::ModuleInitializer>(
            framework::TypeInitializer::InitializeModuleName, &ScreenLoadController::InitializeModule);
}

}  // namespace game
