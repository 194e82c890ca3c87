/*
 * Drives the scanner from the finger. Frame input sets the holding flag on the state manager, and
 * during a hold each physics step blends the transform towards a pose computed from the pointer's
 * viewport point. The step then raises OnScannerUpdate, so the scan trigger and the indicator
 * system work from the moved scanner. Initialize has to run first, because it builds both helpers
 * and records the in-hand pose. Putting the scanner away stops its tweens and turns the screen and
 * indicators off.
 */
#include "game/player/Scanner.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/extensions/WorldMath.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/ScannerIndicatorSystem.h"
#include "game/player/ScannerTrigger.h"

namespace game {

namespace {
constexpr float kAimSeconds = 0.2f;
constexpr float kBringToPointSeconds = 0.3f;
constexpr float kCoverFadeSeconds = 0.3f;
constexpr float kInventorySeconds = 0.4f;
// In a 0.02 s step the position covers 12 * 0.02 = 0.24 of the remaining distance and the
// rotation, at half the rate, 0.12.
constexpr float kPositionFollowRate = 12.0f;  // per second, of the way to the finger's pose
constexpr float kRotationFollowRate = 6.0f;
}  // namespace

// Defined here because the unique_ptr members need the complete helper types, which the header
// only forward-declares.
Scanner::Scanner() = default;
// OnDestroy runs only for a scanner that woke up; one destroyed while hidden must let go of its events too.
Scanner::~Scanner() { Unsubscribe(); }

void Scanner::Initialize(int index, PlayerStateManager& playerStateManager,
                         const std::vector<engine::Ref<engine::Transform>>& charactersToScan) {
    _charactersToScan = charactersToScan;
    _index = index;
    const engine::Camera* mainCamera = engine::Camera::Main();
    engine::Transform* cameraTransform = mainCamera ? &mainCamera->GetTransform() : nullptr;

    // With no characters to scan there is no trigger, and this scanner never reports a finished
    // scan.
    if (!_charactersToScan.empty()) {
        _scannerTrigger = std::make_unique<ScannerTrigger>();
        _scannerTrigger->Initialize(GetTransform(), cameraTransform, _charactersToScan,
                                    [] { OnScanFinished.Raise(); });
        // Once the scan is reported, the trigger is unhooked from further updates; the object
        // itself lives on in its unique_ptr.
        OnScanFinished.Add(this, &Scanner::DisableScannerTrigger);
        OnScannerUpdate.Add(_scannerTrigger.get(), &ScannerTrigger::UpdateTrigger);
    }

    _indicatorSystem = std::make_unique<ScannerIndicatorSystem>();
    _indicatorSystem->Initialize(*this, cameraTransform);
    _indicatorSystem->SetLights(_leftLights, _rightLights);
    OnScannerUpdate.Add(_indicatorSystem.get(), &ScannerIndicatorSystem::UpdateIndicators);
    if (IsTutorialStage(TutorialController::TutorialStage::FindTheAlien))
        _indicatorSystem->ActivateAlienSearchTutorial();

    _playerStateManager = &playerStateManager;

    const glm::vec2 reference = _equipmentSettings->initialResolution();
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    // Compares the screen's shape with the one the settings were made for. For a 1080x1920
    // reference and a 1080x2160 screen this is 0.5 / 0.5625, about 0.89, which narrows the
    // sideways travel; the ratio below is then 2.
    _screenSidesRatio = (width / height) / (reference.x / reference.y);
    _heightToWidthRatio = height / width;

    // Must happen before any tween or follow step moves the transform: this pose is where Take
    // returns the scanner, and its rotation is the base for TargetPose.
    const engine::Transform& t = GetTransform();
    _equipmentInitialPosition = t.LocalPosition();
    _equipmentInitialRotation = t.LocalEulerAngles();
    _equipmentInitialScale = t.LocalScale();

    OnReadyToUse.Add(this, &Scanner::TryToEnableScreen);

    // Only a warning: VerticalRange and MaxRotationAngle check the index again and fall back to
    // the first entry, or to zero for an empty list.
    if (static_cast<std::size_t>(_index) >= _equipmentSettings->maxVerticalRange().size() ||
        static_cast<std::size_t>(_index) >= _equipmentSettings->maxRotationAngle().size())
        engine::Debug::LogWarning("Scanner model " + std::to_string(_index) + " has no ranges in " + _equipmentSettings->Name() +
                                  "; it follows the finger with model 0's");
}

void Scanner::OnDestroy() { Unsubscribe(); }

// Called by both OnDestroy and the destructor, so each step, Dispose included, has to bear a
// second run. The helpers are null if Initialize never ran.
void Scanner::Unsubscribe() {
    if (_indicatorSystem) {
        _indicatorSystem->Dispose();
        OnScannerUpdate.Remove(_indicatorSystem.get(), &ScannerIndicatorSystem::UpdateIndicators);
    }
    OnScanFinished.Remove(this, &Scanner::DisableScannerTrigger);
    if (_scannerTrigger) OnScannerUpdate.Remove(_scannerTrigger.get(), &ScannerTrigger::UpdateTrigger);
    OnReadyToUse.Remove(this, &Scanner::TryToEnableScreen);
}

void Scanner::UpdateScanner() { Control(); }

void Scanner::FixedUpdateScanner() {
    MoveByViewport();
    OnScannerUpdate.Raise();
}

// The scanner stays on after a release; only putting it away turns it off.
void Scanner::Control() {
    if (engine::Input::GetMouseButtonDown(0)) {
        _isMouseDown = true;
        // A press while the screen is already on skips the approach and goes straight to the
        // inventory check.
        if (!_isTurnedOn) {
            TurnOnScreen();
            Aim();
        }
        HandleInventorySelection(IsTutorialStage(TutorialController::TutorialStage::FindTheAlien));
        ToggleHolding(true);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        _isMouseDown = false;
        // Following stops once the holding flag clears, so a tween carries the scanner the rest of
        // the way to the release point.
        if (_isTurnedOn) BringToPoint();
        ToggleHolding(false);
    }
}

void Scanner::ToggleHolding(bool isHolding) { _playerStateManager->ToggleHolding(isHolding); }

glm::vec2 Scanner::PointerViewportPoint() {
    const engine::Camera* camera = engine::Camera::Main();
    // The centre stands in for a missing camera; in TargetPose it gives zero depth and the initial
    // yaw.
    if (!camera) return glm::vec2(0.5f);
    return glm::vec2(camera->ScreenToViewportPoint(engine::Input::MousePosition()));
}

glm::vec2 Scanner::VerticalRange() const {
    const auto& ranges = _equipmentSettings->maxVerticalRange();
    if (static_cast<std::size_t>(_index) < ranges.size()) return ranges[static_cast<std::size_t>(_index)];
    return ranges.empty() ? glm::vec2(0.0f) : ranges.front();
}

float Scanner::MaxRotationAngle() const {
    const auto& angles = _equipmentSettings->maxRotationAngle();
    if (static_cast<std::size_t>(_index) < angles.size()) return angles[static_cast<std::size_t>(_index)];
    return angles.empty() ? 0.0f : angles.front();
}

// The finger's height sets the scanner's height and pitch, its sideways place the depth across the view
// and the yaw; the left edge of the screen gives +range, the right edge -range.
Scanner::Pose Scanner::TargetPose(glm::vec2 vp) const {
    // Keeps a pointer outside the view from pushing the pose past its ranges.
    vp = glm::clamp(vp, glm::vec2(0.0f), glm::vec2(1.0f));
    const glm::vec2 vertical = VerticalRange();
    const float range = _equipmentSettings->maxHorizontalRange();
    // x stays as it is, since Aim owns the approach. With heights from -1 to 3, a finger at vp.y
    // 0.25 gives height 0; with range 2 and screen ratio 0.89, vp.x of 0, 0.5 and 1 gives z of
    // 1.78, 0 and -1.78.
    const glm::vec3 position{GetTransform().LocalPosition().x, vertical.x + vp.y * (vertical.y - vertical.x),
                             _screenSidesRatio * (range - 2.0f * range * vp.x)};

    const float maxAngle = MaxRotationAngle();
    const float tilt = _reversed ? maxAngle : -maxAngle;
    // Example, not reversed, with a maximum of 10 degrees, height-to-width ratio 2 and initial
    // angles 0: pitch runs from -10 at the bottom through 0 at a third of the height to 20 at the
    // top, and yaw from -10 at the left to 10 at the right. Roll is always 0. _reversed flips only
    // the pitch.
    const glm::vec3 euler{_equipmentInitialRotation.x + tilt - vp.y * tilt * (1.0f + _heightToWidthRatio),
                          _equipmentInitialRotation.y + (2.0f * vp.x - 1.0f) * maxAngle, 0.0f};
    return {position, engine::EulerToQuat(euler)};
}

void Scanner::MoveByViewport() {
    const Pose target = TargetPose(PointerViewportPoint());
    const float dt = engine::Time::DeltaTime();
    engine::Transform& t = GetTransform();
    // The clamp stops a long step from overshooting: at 0.1 s the factor would be 1.2, so the
    // scanner lands exactly on the target.
    t.SetLocalPosition(glm::mix(t.LocalPosition(), target.position, engine::Clamp01(kPositionFollowRate * dt)));
    t.SetLocalRotation(Nlerp(t.LocalRotation(), target.rotation, kRotationFollowRate * dt));
}

// Tweens x alone. MoveByViewport keeps the current x in its target, so the approach and the
// following can run together.
void Scanner::Aim() {
    engine::tween::LocalPositionAxis(GetTransform(), engine::tween::Axis::X, _equipmentSettings->approachValue(),
                                     kAimSeconds);
}

void Scanner::BringToPoint() {
    // Fixed at the moment of release, so later pointer movement does not change where the scanner
    // settles.
    const Pose target = TargetPose(PointerViewportPoint());
    engine::tween::LocalPosition(GetTransform(), target.position, kBringToPointSeconds)
        .WithEase(engine::tween::Ease::OutSine);
    engine::tween::LocalRotation(GetTransform(), target.rotation, kBringToPointSeconds)
        .WithEase(engine::tween::Ease::OutSine);
}

// The cover is the second material, so a renderer with fewer than two is left alone. Its RGB is
// kept and only the alpha fades.
void Scanner::FadeCover(float alpha) {
    engine::MeshRenderer* renderer = _meshRenderer.Get();
    if (!renderer || renderer->MaterialCount() < 2) return;
    engine::Material* cover = renderer->materials()[1];
    if (!cover) return;
    const glm::vec4 colour = cover->Color();
    engine::tween::MaterialColor(*cover, glm::vec4(glm::vec3(colour), alpha), kCoverFadeSeconds);
}

// Mirrors TurnOffScreen, and each visual part is optional. _isTurnedOn is set even when parts are
// unset, as Control relies on it.
void Scanner::TurnOnScreen() {
    if (auto* animator = _animator.Get()) animator->SetBool("IsTurnedOn", true);
    if (auto* particles = _particleSystem.Get()) particles->Play();
    if (auto* external = _externalScreen.Get()) external->SetActive(false);
    FadeCover(0.0f);
    if (auto* screen = _screen.Get()) screen->SetActive(true);
    _isTurnedOn = true;
}

void Scanner::TurnOffScreen() {
    if (auto* animator = _animator.Get()) animator->SetBool("IsTurnedOn", false);
    if (auto* particles = _particleSystem.Get()) particles->Stop();
    if (auto* external = _externalScreen.Get()) external->SetActive(true);
    FadeCover(1.0f);
    if (auto* screen = _screen.Get()) screen->SetActive(false);
    _isTurnedOn = false;
}

// Runs when the move into the hand ends, so a finger recorded as down turns the screen on without
// a new press.
void Scanner::TryToEnableScreen() {
    if (_isMouseDown) TurnOnScreen();
}

void Scanner::SetIndicatorSpeed(float speed) {
    if (auto* animator = _animator.Get()) animator->SetFloat("speed", speed);
}

void Scanner::DisableScannerTrigger() {
    if (_scannerTrigger) OnScannerUpdate.Remove(_scannerTrigger.get(), &ScannerTrigger::UpdateTrigger);
}

void Scanner::PutToInventory() {
    // Ends a running Aim or BringToPoint, which would otherwise pull against the move to the slot.
    StopMoving();
    engine::Transform& t = GetTransform();
    const engine::Transform& slot = *_inventory;
    // Uses the slot's local pose, so scanner and slot must share a parent. For a slot at (1, 0, 0)
    // without rotation and an offset of (0, 0.4, 0), the target is (1, 0.2, 0).
    const glm::vec3 position = slot.LocalPosition() + slot.LocalRotation() * (0.5f * _positionRelativelyInventory);
    engine::tween::LocalPosition(t, position, kInventorySeconds);
    engine::tween::LocalRotation(t, _rotationInInventory, kInventorySeconds);
    engine::tween::Scale(t, _scaleInInventory, kInventorySeconds);
    TurnOffScreen();
    if (_indicatorSystem) _indicatorSystem->DisableIndicators();
}

// The three inventory pose fields are Equipment's members, so their pointers have type glm::vec3
// Equipment::*; the explicit template argument names the field type for them.
void Scanner::Describe(engine::TypeBuilder<Scanner>& b) {
    b.Name("game::Scanner")
        .Base<Equipment>()
        .Field("_screen", &Scanner::_screen)
        .Field("_equipmentSettings", &Scanner::_equipmentSettings)
        .Field("_meshRenderer", &Scanner::_meshRenderer)
        .Field("_externalScreen", &Scanner::_externalScreen)
        .Field("_animator", &Scanner::_animator)
        .Field("_particleSystem", &Scanner::_particleSystem)
        .Field<glm::vec3>("_positionRelativelyInventory", &Scanner::_positionRelativelyInventory)
        .Field<glm::vec3>("_rotationInInventory", &Scanner::_rotationInInventory)
        .Field<glm::vec3>("_scaleInInventory", &Scanner::_scaleInInventory)
        .Field("_leftLights", &Scanner::_leftLights)
        .Field("_rightLights", &Scanner::_rightLights)
        .Field("_reversed", &Scanner::_reversed);
}

}  // namespace game
