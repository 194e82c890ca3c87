/*
 * Ties the level's start and end, the tutorial stages and the engine log to what the HUD shows.
 * Awake subscribes to the events and the logger, OnDestroy undoes it, and in between control
 * arrives through those handlers. ActivateTutorial and DeactivateTutorial turn a stage into a call
 * of the matching Toggle method, which brings its hint in or takes it away. The hint tweens share
 * one list, _tutorialTweeners, so hiding one hint, or the whole screen, stops them all. A hide
 * path therefore clears that list before it adds its own shrink tween.
 */
#include "game/ui/GameScreen.h"

#include "engine/core/Runtime.h"
#include "engine/core/SystemInfo.h"
#include "engine/di/Injection.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "game/controllers/GameManager.h"
#include "game/controllers/TimelineController.h"
#include "game/effects/CoinsEffectController.h"
#include "game/entities/helpers/CharacterTutorialOutliner.h"
#include "game/handlers/UniversalAdsImplementation.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {

using engine::tween::Ease;
using engine::tween::LoopType;
using TutorialStage = TutorialController::TutorialStage;

// Used for both directions, so the HUD fades out as fast as it fades in.
constexpr float kFadeSeconds = 0.5f;
constexpr const char* kTutorialName = "control";

// Sent when the blaster or the zap hint is hidden; the scanner hint reports through
// SendTutorialAnalytics instead.
void HideTutorialHook() {
    UniversalAdsImplementation::SendAnalytics(UniversalAdsImplementation::AnalyticsType::TutorialStep, "");
}

}  // namespace

// The tutorial handlers are added only if a controller was injected and its stage number is not
// past FindTheAlien, so a later stage at this point means no hints for this screen's lifetime. The
// level events are subscribed to in either case.
void GameScreen::Awake() {
    _tutorialTweeners.clear();
    // The id returned here is what OnDestroy needs to take the listener off again.
    _logListener = GetRuntime().GetLogger().AddListener(
        [self = engine::Ref<GameScreen>(this)](engine::LogLevel level, const std::string& text) {
            // The listener holds a Ref and tests it, so a message that arrives after the screen is
            // gone is dropped. The stack trace is passed empty because the logger supplies none.
            if (self) self->HandleLog(text, {}, level);
        });
    if (_tutorialController &&
        _tutorialController->tutorialStage() <= static_cast<int>(TutorialStage::FindTheAlien)) {
        PlayerManager::OnControlToggle.Add(this, &GameScreen::ActivateScannerTutorial);
        TutorialController::OnTutorialStarts.Add(this, &GameScreen::ActivateTutorial);
        TutorialController::OnTutorialCompleted.Add(this, &GameScreen::DeactivateTutorial);
    }
    // HideGameScreen is overloaded; the casts below pick the version whose parameters match the
    // event, and OnDestroy must name the same ones to remove them.
    TimelineController::OnGameStart.Add(this, &GameScreen::ShowGameScreen);
    GameManager::OnLevelCompleted.Add(this, static_cast<void (GameScreen::*)()>(&GameScreen::HideGameScreen));
    GameManager::OnLevelFailed.Add(this, static_cast<void (GameScreen::*)(int)>(&GameScreen::HideGameScreen));
}

// Mirrors Awake, with the base class's cleanup last. The tutorial handlers are removed without
// repeating Awake's condition, so a handler added there has to be listed here as well.
void GameScreen::OnDestroy() {
    ClearTutorialTweeners();
    GetRuntime().GetLogger().RemoveListener(_logListener);
    PlayerManager::OnControlToggle.Remove(this, &GameScreen::ActivateScannerTutorial);
    TutorialController::OnTutorialStarts.Remove(this, &GameScreen::ActivateTutorial);
    TutorialController::OnTutorialCompleted.Remove(this, &GameScreen::DeactivateTutorial);
    TimelineController::OnGameStart.Remove(this, &GameScreen::ShowGameScreen);
    GameManager::OnLevelCompleted.Remove(this,
                                         static_cast<void (GameScreen::*)()>(&GameScreen::HideGameScreen));
    GameManager::OnLevelFailed.Remove(this,
                                      static_cast<void (GameScreen::*)(int)>(&GameScreen::HideGameScreen));
    UIScreen::OnDestroy();
}

void GameScreen::Start() {
    UIScreen::Start();  // hidden: the fading group at alpha 0
    if (auto* container = _container.Get()) container->SetActive(false);
    // These two lines go straight into the debug text and do not pass through the logger.
    AppendLog("Graphics API: " + engine::SystemInfo::GraphicsDeviceVersion() + "\n");
    AppendLog(std::string("Supports Stencil: ") + (engine::SystemInfo::SupportsStencil() ? "True" : "False") +
              "\n");
}

// The container was switched off in Start, so it has to be active again for the fade to be seen.
void GameScreen::ShowGameScreen() {
    if (auto* container = _container.Get()) container->SetActive(true);
    if (auto* group = _generalCanvasGroup.Get()) engine::tween::Alpha(*group, 1.0f, kFadeSeconds);
}

// Stops the hints at once, then fades the whole group. Only the alpha changes here: the container
// stays active.
void GameScreen::HideGameScreen() {
    ClearTutorialTweeners();
    if (auto* group = _generalCanvasGroup.Get()) engine::tween::Alpha(*group, 0.0f, kFadeSeconds);
}

// Exists to fit OnLevelFailed, which passes an int. The value is ignored, so the fade starts at
// once, as after a win.
void GameScreen::HideGameScreen(int /*delayMilliseconds*/) {
    HideGameScreen();
}

// Reacts to control being switched on only. Switching it off leaves the hint up, since taking it
// away is the job of DeactivateTutorial.
void GameScreen::ActivateScannerTutorial(bool isActive) {
    if (isActive) ToggleScannerTutorial(true);
}

void GameScreen::ActivateTutorial(TutorialStage stage) {
    // Stays null for a stage without a case, and then no step is reported.
    const char* step = nullptr;
    switch (stage) {
        case TutorialStage::ZapAlien:
            ToggleZapAlienTutorial(true);
            step = "zap_alien";
            break;
        case TutorialStage::TakeBlaster:
            ToggleTakeBlasterTutorial(true);
            step = "take_blaster";
            break;
        case TutorialStage::FindTheAlien:
            ToggleScannerTutorial(true);
            step = "find_the_alien";
            break;
    }
    if (step) UniversalAdsImplementation::SendTutorialAnalytics(kTutorialName, step);
}

void GameScreen::DeactivateTutorial(TutorialStage stage) {
    switch (stage) {
        case TutorialStage::FindTheAlien:
            ToggleScannerTutorial(false);
            break;
        case TutorialStage::TakeBlaster:
            ToggleTakeBlasterTutorial(false);
            break;
        case TutorialStage::ZapAlien:
            ToggleZapAlienTutorial(false);
            break;
    }
}

// Raises the outliner event in both directions, before touching the panel, so the outliner hears
// of the change even when the panel reference is empty.
void GameScreen::ToggleScannerTutorial(bool isActive) {
    CharacterTutorialOutliner::OnTutorialToggled.Raise(isActive);
    engine::Transform* panel = _scannerMoveTutorial.Get();
    if (isActive) {
        if (panel) GrowIn(*panel);
        if (auto* caption = _scannerMoveTutorialTextTransform.Get()) Pulse(*caption);
        return;
    }
    UniversalAdsImplementation::SendTutorialAnalytics(kTutorialName, "find_the_alien");
    // Must come before ShrinkOut, which adds its tween to the same list: in the other order the
    // shrink would be killed as soon as it started.
    ClearTutorialTweeners();
    if (panel) ShrinkOut(*panel);
}

// Unlike the other two hints this one appears and disappears at once, without growing or
// shrinking, and does not raise the outliner event.
void GameScreen::ToggleTakeBlasterTutorial(bool isActive) {
    engine::Transform* hint = _takeBlasterTutorial.Get();
    if (isActive) {
        if (hint) hint->GetGameObject().SetActive(true);
        if (auto* arrow = _takeBlasterTutorialArrow.Get()) {
            // Moves the arrow to local Y 10 and stretches it to 1.8 in Y. Both tweens take 0.5 s
            // each way with the same ease, so the two stay in step and repeat every second until
            // the list is cleared.
            _tutorialTweeners.push_back(
                engine::tween::LocalPositionAxis(*arrow, engine::tween::Axis::Y, 10.0f, 0.5f)
                    .WithEase(Ease::InOutSine)
                    .WithLoops(-1, LoopType::Yoyo));
            _tutorialTweeners.push_back(engine::tween::ScaleAxis(*arrow, engine::tween::Axis::Y, 1.8f, 0.5f)
                                            .WithEase(Ease::InOutSine)
                                            .WithLoops(-1, LoopType::Yoyo));
        }
        return;
    }
    HideTutorialHook();
    ClearTutorialTweeners();
    if (hint) hint->GetGameObject().SetActive(false);
}

void GameScreen::ToggleZapAlienTutorial(bool isActive) {
    CharacterTutorialOutliner::OnTutorialToggled.Raise(isActive);
    engine::Transform* panel = _zapAlienTutorial.Get();
    if (isActive) {
        // Placed before the panel grows in, so the hand is already over the alien when the hint
        // becomes visible.
        if (auto* hand = _zapAlienTutorialHand.Get()) PlaceHandOverTutorialAlien(*hand);
        if (panel) GrowIn(*panel);
        if (auto* caption = _zapAlienTutorialTextTransform.Get()) Pulse(*caption);
        if (auto* icon = _zapAlienTutorialIconTransform.Get()) Pulse(*icon);
        return;
    }
    HideTutorialHook();
    ClearTutorialTweeners();
    if (panel) ShrinkOut(*panel);
}

void GameScreen::PlaceHandOverTutorialAlien(engine::Transform& hand) {
    const engine::GameObject* alien = engine::GameObject::FindWithTag("TutorialAlien");
    const engine::Camera* camera = engine::Camera::Main();
    // Without the alien or a camera the hand keeps the position it had, and the caller still shows
    // the rest of the hint.
    if (!alien || !camera) {
        engine::Debug::LogWarning("The zap hint needs an object tagged TutorialAlien and a main camera");
        return;
    }
    // Aims 2.5 world units above the alien's origin. This is computed once, when the hint opens;
    // the hand does not follow later movement of the alien or the camera.
    const glm::vec3 viewport =
        camera->WorldToViewportPoint(alien->GetTransform().Position() + glm::vec3(0, 2.5f, 0));
    // The hint panel spans the screen around its centre, so the offset from the centre in pixels is the
    // hand's place in it, in canvas units.
    glm::vec3 local = CoinsEffectController::ViewportToScreen(viewport, hand.LocalPosition().z);
    if (const engine::Canvas* canvas = hand.GetGameObject().GetComponentInParent<engine::Canvas>()) {
        const float scale = canvas->ScaleFactor();
        // Turns pixels into canvas units: at a scale factor of 1.5 an offset of (300, -150)
        // becomes (200, -100). Depth is left alone, and a factor of zero skips the division.
        if (scale > 0.0f) local = {local.x / scale, local.y / scale, local.z};
    }
    hand.SetLocalPosition(local);
}

void GameScreen::GrowIn(engine::Transform& panel) {
    // Zeroed before activation, otherwise the panel could show at its old size before the tween
    // takes over.
    panel.SetLocalScale(glm::vec3(0.0f));
    panel.GetGameObject().SetActive(true);
    _tutorialTweeners.push_back(engine::tween::Scale(panel, 1.0f, 0.4f));
}

// Call after ClearTutorialTweeners. The panel is switched off in the tween's completion, which a
// killed tween never reaches.
void GameScreen::ShrinkOut(engine::Transform& panel) {
    // The callback runs 0.3 s later, so it holds a Ref and checks that the object still exists.
    engine::Ref<engine::GameObject> object(&panel.GetGameObject());
    _tutorialTweeners.push_back(engine::tween::Scale(panel, 0.0f, 0.3f).OnComplete([object] {
        if (object) object->SetActive(false);
    }));
}

// Swells the part to 1.1 and back, 0.5 s each way, until ClearTutorialTweeners stops it.
void GameScreen::Pulse(engine::Transform& part) {
    _tutorialTweeners.push_back(
        engine::tween::Scale(part, 1.1f, 0.5f).WithEase(Ease::InOutSine).WithLoops(-1, LoopType::Yoyo));
}

void GameScreen::ClearTutorialTweeners() {
    for (auto& tween : _tutorialTweeners) tween.Kill();
    _tutorialTweeners.clear();
}

// Keeps the message alone; level and stack trace are dropped, so errors and plain messages look
// alike in the debug text.
void GameScreen::HandleLog(const std::string& logString, const std::string& /*stackTrace*/,
                           engine::LogLevel /*type*/) {
    AppendLog(logString + "\n");
}

void GameScreen::AppendLog(const std::string& line) {
    if (auto* text = _logText.Get()) text->SetText(text->GetText() + line);
}

// Initialize is overloaded with the one brought in from UIScreen, so the cast selects the version
// that takes the TutorialController for injection.
void GameScreen::Describe(engine::TypeBuilder<GameScreen>& b) {
    b.Name("game::GameScreen")
        .Base<UIScreen>()
        .Field("_container", &GameScreen::_container)
        .Field("_logText", &GameScreen::_logText)
        .Field("_scannerMoveTutorial", &GameScreen::_scannerMoveTutorial)
        .Field("_scannerMoveTutorialTextTransform", &GameScreen::_scannerMoveTutorialTextTransform)
        .Field("_takeBlasterTutorial", &GameScreen::_takeBlasterTutorial)
        .Field("_takeBlasterTutorialArrow", &GameScreen::_takeBlasterTutorialArrow)
        .Field("_zapAlienTutorial", &GameScreen::_zapAlienTutorial)
        .Field("_zapAlienTutorialHand", &GameScreen::_zapAlienTutorialHand)
        .Field("_zapAlienTutorialTextTransform", &GameScreen::_zapAlienTutorialTextTransform)
        .Field("_zapAlienTutorialIconTransform", &GameScreen::_zapAlienTutorialIconTransform)
        .Static<engine::di::InjectSig>(
            engine::di::kInjectName,
            engine::di::Method<static_cast<void (GameScreen::*)(TutorialController&)>(
                &GameScreen::Initialize)>());
}

}  // namespace game
