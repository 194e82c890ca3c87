// Input.h — the primary pointer (a finger or the mouse), read through static accessors.
//
// A backend (or InputSimulator in tests) queues pointer events on the current runtime's InputModule; the
// module turns them into this frame's state once per frame, in FramePhase::Input, before any Update.
// Edges (button down, button up) last exactly one frame. Each button changes state at most once per frame:
// a press and a release queued together are seen in two consecutive frames, so a tap is never lost.
//
// The primary pointer is both mouse button 0 and touch 0: while it is pressed (and in the frame it is
// released) touchCount is 1, whatever the device. A mouse moving with no button held only moves
// mousePosition. Positions are pixels from the bottom-left of the screen.
#pragma once

#include <deque>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 rawPosition{0.0f};    // where the touch began
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// What the backend reports, in the order it happened.
struct PointerEvent {
    enum class Kind { Down, Up, Move, Cancel };
    Kind kind = Kind::Move;
    glm::vec2 position{0.0f};
    int button = 0;  // 0 primary, 1 secondary, 2 middle
};

class InputModule final : public RuntimeModule {
public:
    static constexpr int kButtonCount = 3;

    explicit InputModule(Runtime& runtime);
    ~InputModule() override;

    void Queue(const PointerEvent& event) {
        _queue.push_back(event);
        _queuedPosition = event.position;
    }
    void QueueDown(glm::vec2 position, int button = 0) { Queue({PointerEvent::Kind::Down, position, button}); }
    void QueueUp(glm::vec2 position, int button = 0) { Queue({PointerEvent::Kind::Up, position, button}); }
    void QueueMove(glm::vec2 position) { Queue({PointerEvent::Kind::Move, position, 0}); }
    void QueueCancel() { Queue({PointerEvent::Kind::Cancel, _queuedPosition, 0}); }
    bool HasQueuedEvents() const { return !_queue.empty(); }
    // Where the last queued event put the pointer.
    glm::vec2 QueuedPosition() const { return _queuedPosition; }

    bool ButtonDown(int button);
    bool ButtonUp(int button);
    bool Button(int button);
    glm::vec2 Position();
    int TouchCount();
    Touch GetTouch(int index);

    // Applies the queued events for the current frame; runs once per frame, later calls do nothing.
    void EnsureFrame();

private:
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    // Applies one event; false when it must wait for the next frame.
    bool Apply(const PointerEvent& event, bool (&changed)[kButtonCount]);

    Runtime& _runtime;
    int _hook = 0;
    std::deque<PointerEvent> _queue;
    ButtonState _buttons[kButtonCount];
    long long _frame = -1;
    glm::vec2 _position{0.0f};
    glm::vec2 _previousPosition{0.0f};
    glm::vec2 _pressPosition{0.0f};
    glm::vec2 _queuedPosition{0.0f};
    bool _canceled = false;
    bool _touchLive = false;  // pressed, or released or canceled this frame
};

struct Input {
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static glm::vec3 MousePosition();  // z is 0
    static int TouchCount();
    // Throws std::out_of_range for an index at or above TouchCount().
    static Touch GetTouch(int index);

    // The familiar spellings.
    static glm::vec3 mousePosition() { return MousePosition(); }
    static int touchCount() { return TouchCount(); }

    static InputModule& Module();
};

}  // namespace engine
