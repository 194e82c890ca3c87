/*
 * Turns queued pointer events into button, position and touch state that holds still for a frame.
 * EnsureFrame does the work: the Input phase hook calls it, and so do the state queries, so
 * whichever comes first in a frame applies the queue and the rest read the same result. Apply
 * handles one event and may refuse it, which leaves it and those behind it queued. The static
 * Input functions forward to the current runtime's module.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

namespace engine {

InputModule::InputModule(Runtime& runtime) : _runtime(runtime) {
    _hook = runtime.AddPhaseHook(FramePhase::Input, [this] { EnsureFrame(); });
}

InputModule::~InputModule() { _runtime.RemovePhaseHook(_hook); }

void InputModule::EnsureFrame() {
    const long long frame = _runtime.GetTime().frameCount;
    // Events queued after this frame's first call wait for the next frame.
    if (_frame == frame) return;
    _frame = frame;
    _previousPosition = _position;
    _canceled = false;
    for (auto& b : _buttons) b.down = b.up = false;

    // Stopping at the first refused event keeps the order. With Down, Move, Up queued for button
    // 0, this frame applies Down and Move; Up finds changed[0] set and stays, so it is applied
    // next frame.
    bool changed[kButtonCount] = {};
    while (!_queue.empty() && Apply(_queue.front(), changed)) _queue.pop_front();
    _touchLive = _buttons[0].held || _buttons[0].up;
}

bool InputModule::Apply(const PointerEvent& e, bool (&changed)[kButtonCount]) {
    // An event with an out-of-range button counts as button 0, whereas queries answer false for
    // one.
    const int b = e.button >= 0 && e.button < kButtonCount ? e.button : 0;
    ButtonState& state = _buttons[b];
    switch (e.kind) {
        case PointerEvent::Kind::Move:
            _position = e.position;
            return true;
        case PointerEvent::Kind::Down:
            if (changed[b]) return false;  // the second edge waits for the next frame
            _position = e.position;
            // A repeated Down while held only moves the pointer: no edge, and changed stays clear,
            // so an Up behind it can still apply this frame.
            if (!state.held) {
                state.held = state.down = changed[b] = true;
                if (b == 0) _pressPosition = e.position;
            }
            return true;
        case PointerEvent::Kind::Up:
            if (changed[b]) return false;
            _position = e.position;
            if (state.held) {
                state.held = false;
                state.up = changed[b] = true;
            }
            return true;
        // Cancel releases button 0 only and ignores the event's position.
        case PointerEvent::Kind::Cancel:
            if (changed[0]) return false;
            if (_buttons[0].held) {
                _buttons[0].held = false;
                _buttons[0].up = changed[0] = true;
                _canceled = true;
            }
            return true;
    }
    return true;
}

bool InputModule::ButtonDown(int button) {
    EnsureFrame();
    return button >= 0 && button < kButtonCount && _buttons[button].down;
}

bool InputModule::ButtonUp(int button) {
    EnsureFrame();
    return button >= 0 && button < kButtonCount && _buttons[button].up;
}

bool InputModule::Button(int button) {
    EnsureFrame();
    return button >= 0 && button < kButtonCount && _buttons[button].held;
}

glm::vec2 InputModule::Position() {
    EnsureFrame();
    return _position;
}

int InputModule::TouchCount() {
    EnsureFrame();
    return _touchLive ? 1 : 0;
}

Touch InputModule::GetTouch(int index) {
    EnsureFrame();
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range("Index out of bounds: no touch " + std::to_string(index));
    Touch t;
    t.position = _position;
    t.rawPosition = _pressPosition;
    t.deltaTime = _runtime.GetTime().unscaledDeltaTime;
    const ButtonState& b = _buttons[0];
    // At most one edge per frame means down and up are never both set. A touch that begins keeps a
    // zero deltaPosition, even if the pointer jumped to get there.
    if (b.down) {
        t.phase = TouchPhase::Began;
    } else if (b.up) {
        t.phase = _canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        t.deltaPosition = _position - _previousPosition;
    } else {
        t.deltaPosition = _position - _previousPosition;
        t.phase = t.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    return t;
}

InputModule& Input::Module() { return Runtime::Current().GetModule<InputModule>(); }

bool Input::GetMouseButtonDown(int button) { return Module().ButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Module().ButtonUp(button); }
bool Input::GetMouseButton(int button) { return Module().Button(button); }
glm::vec3 Input::MousePosition() { return glm::vec3(Module().Position(), 0.0f); }
int Input::TouchCount() { return Module().TouchCount(); }
Touch Input::GetTouch(int index) { return Module().GetTouch(index); }

}  // namespace engine
