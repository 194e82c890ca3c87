/*
 * Drives the pointer through a run: Init places it at the start end and begins the fade, the
 * coroutine then starts the looping tween, and Update turns the current position into a step and
 * raises the slot index when the step changes. Disable and DisableForce both kill the swing, but
 * differ in when _isEnabled drops. That flag alone gates Update, so reports already flow during
 * the fade-in and still flow during the closing punch.
 */
#include "framework/roulette/Arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"

namespace framework {

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kPunchScale = 1.011f;
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
}  // namespace

// For example 350 becomes -10 and 449 becomes 89, while 180 stays 180. Only the upper side is
// folded: -190 stays -190.
float Arrow::Wrap(float angle) {
    float wrapped = std::fmod(angle, static_cast<float>(FULLCIRCLE));
    if (wrapped > FULLCIRCLE / 2) wrapped -= FULLCIRCLE;
    return wrapped;
}

// Takes Data by non-const reference because angleWithOffset may write the offset. With 5 slots on
// a 178 degree arc a step is 35.6 degrees, so 80 gives 2.25, hence step 2, and 280 wraps to -80,
// hence step -2.
int Arrow::StepOf(Data& data, float position) {
    const int n = data.slotsCount;
    const int oddCount = n % 2 == 1 ? n : n - 1;
    // No slots gives an oddCount of -1; leaving here avoids dividing by it.
    if (oddCount <= 0) return 0;
    float v = data.angle != 0.0f ? Wrap(position) / (data.angleWithOffset() / static_cast<float>(oddCount))
                                 : position / ((data.rectSize.x - 2.0f * data.marginBorders) / static_cast<float>(oddCount));
    // An even count has no slot at the middle: each half moves one step out.
    if (n % 2 == 0) v = v > 0.0f ? v + 1.0f : v - 1.0f;
    // A zero arc or row width divides by zero, and converting infinity or NaN to int is undefined.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(v);  // toward zero
}

void Arrow::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void Arrow::OnDestroy() {
    _sequence.Kill();
    _fade.Kill();
    _punch.Kill();
}

void Arrow::Init(Data data) {
    _canvasGroup->SetAlpha(0.0f);
    // Must come before _isEnabled is set below: completing an old punch runs its callback, which
    // clears that flag.
    DisableForce();
    // DisableForce leaves the fade alone, so an old one would go on changing the alpha.
    _fade.Kill();
    _data = data;
    if (_data.angle != 0.0f) {
        const float a = _data.angleWithOffset();
        // An arc of 180 without offset becomes 178: _maxAngle is Wrap(271) = -89 and _minAngle is
        // Wrap(449) = 89.
        _maxAngle = Wrap(static_cast<float>(FULLCIRCLE) - a / 2.0f);
        _minAngle = Wrap(a / 2.0f + static_cast<float>(FULLCIRCLE));
        _arrow->SetLocalPosition({0.0f, _data.offsetYarrow, 0.0f});
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, _minAngle});
    } else {
        // A width of 600 with margins of 50 runs from -250 to 250.
        const float start = -_data.rectSize.x / 2.0f + _data.marginBorders;
        _arrow->SetLocalPosition({start, _data.offsetYarrow, 0.0f});
        startSimplePoint = start;
        endSimplePoint = _data.rectSize.x / 2.0f - _data.marginBorders;
    }
    _isEnabled = true;
    _coroutine = StartCoroutine(StartSwing());
}

engine::Coroutine Arrow::StartSwing() {
    _fade = engine::tween::Alpha(*_canvasGroup, 1.0f, kFadeSeconds);
    co_yield engine::WaitForSeconds{kFadeSeconds};
    // Cleared before the swing starts, so a later stop does not act on a coroutine that is
    // finishing.
    _coroutine = {};
    Swing();
}

void Arrow::Swing() {
    // The duration covers the way there and back, so each leg gets half. The second leg ends where
    // the first began, which lets the loop restart without a jump.
    const float half = _data.duration / 2.0f;
    using engine::tween::Ease;
    _sequence = engine::tween::NewSequence();
    if (_data.angle != 0.0f) {
        _sequence.Append(engine::tween::LocalRotation(GetTransform(), {0.0f, 0.0f, _maxAngle}, half).WithEase(Ease::Linear))
            .Append(engine::tween::LocalRotation(GetTransform(), {0.0f, 0.0f, _minAngle}, half).WithEase(Ease::Linear));
    } else {
        using engine::tween::Axis;
        _sequence.Append(engine::tween::LocalPositionAxis(*_arrow, Axis::X, endSimplePoint, half).WithEase(Ease::Linear))
            .Append(engine::tween::LocalPositionAxis(*_arrow, Axis::X, startSimplePoint, half).WithEase(Ease::Linear));
    }
    _sequence.WithEase(Ease::Linear).WithLoops(-1, engine::tween::LoopType::Restart);
}

void Arrow::Update() {
    if (!_isEnabled) return;
    const float position = _data.angle != 0.0f ? GetTransform().LocalEulerAngles().z : _arrow->LocalPosition().x;
    const int step = StepOf(_data, position);
    if (step == _currentStep) return;
    _currentStep = step;
    // The place in _angleItems is the slot index. A curved wheel of 4 slots meets steps 2, 1, -1,
    // -2 and reports 0, 1, 2, 3.
    auto it = std::find(_angleItems.begin(), _angleItems.end(), step);
    if (it == _angleItems.end()) it = _angleItems.insert(_angleItems.end(), step);
    OnValueChanged.Raise(static_cast<int>(it - _angleItems.begin()));
}

void Arrow::StopStartRoutine() {
    if (_coroutine) StopCoroutine(_coroutine);
    _coroutine = {};
}

void Arrow::Disable() {
    _sequence.Kill();
    // A stop during the fade-in must not let the swing start afterwards.
    StopStartRoutine();
    _punch.Kill(true);
    engine::Transform& pointer = *_arrow;
    _punch = engine::tween::ScalePunch(pointer, pointer.LocalScale() * kPunchScale, kPunchSeconds, kPunchVibrato,
                                       kPunchElasticity)
                 .OnComplete([this] {
                     _isEnabled = false;
                     StopStartRoutine();
                 });
}

void Arrow::DisableForce() {
    _sequence.Kill();
    // A punch still running ends now: its end would otherwise switch off a run started after it.
    _punch.Kill(true);
    _isEnabled = false;
    StopStartRoutine();
}

}  // namespace framework
