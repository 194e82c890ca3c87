/*
 * Turns a value and a handle size into anchors on the handle's RectTransform. Value changes go
 * through Set, which snaps, stores, redraws and then notifies, while size, direction and handle
 * changes only redraw.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& b) {
    b.Name("engine::Scrollbar")
        .Base<Selectable>()
        .Field("_value", &Scrollbar::_value)
        .Field("_size", &Scrollbar::_size)
        .Field("_numberOfSteps", &Scrollbar::_numberOfSteps)
        .Field("_direction", &Scrollbar::_direction)
        .Field("_handleRect", &Scrollbar::_handleRect)
        .Command("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    // The stored value is a plain registered field, so it is clamped and snapped here, without
    // raising the event.
    Set(_value, false);
}

float Scrollbar::Snap(float value) const {
    float v = Clamp01(value);
    if (_numberOfSteps > 1) {
        // N steps have N - 1 gaps. With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. Counts of 0
        // and 1 leave the value continuous, which also avoids dividing by zero.
        const float steps = static_cast<float>(_numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::Set(float value, bool notify) {
    const float v = Snap(value);
    const bool changed = v != _value;
    _value = v;
    UpdateVisuals();
    // Raised last, so listeners already see the new value and handle. The comparison uses the
    // snapped value, so a move within one step is silent.
    if (changed && notify) OnValueChanged.Raise(v);
}

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    _numberOfSteps = steps < 0 ? 0 : steps;
    // Snapping to the new steps can change the value, and listeners are then told.
    Set(_value, true);
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.Get();
    if (!handle) return;
    const int axis = _direction == ScrollbarDirection::LeftToRight || _direction == ScrollbarDirection::RightToLeft ? 0 : 1;
    const bool reversed = _direction == ScrollbarDirection::RightToLeft || _direction == ScrollbarDirection::TopToBottom;
    const float value = reversed ? 1.0f - _value : _value;
    glm::vec2 min(0.0f), max(1.0f);
    // The handle travels over what its length leaves free: value 0.5 and size 0.2 give anchors 0.4
    // and 0.6, and value 1 gives 0.8 and 1. The other axis stays stretched from 0 to 1.
    min[axis] = value * (1.0f - _size);
    max[axis] = min[axis] + _size;
    handle->SetAnchors(min, max);
}

}  // namespace engine
