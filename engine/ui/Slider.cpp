/*
 * Changes to the value, its bounds or its rounding all pass through Set, which limits the value,
 * stores it, moves the rectangles and then raises the event. Changes to the direction or the
 * rectangles leave the value alone and go straight to UpdateVisuals.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& b) {
    b.Name("engine::Slider")
        .Base<Selectable>()
        .Field("_value", &Slider::_value)
        .Field("_minValue", &Slider::_minValue)
        .Field("_maxValue", &Slider::_maxValue)
        .Field("_wholeNumbers", &Slider::_wholeNumbers)
        .Field("_direction", &Slider::_direction)
        .Field("_fillRect", &Slider::_fillRect)
        .Field("_handleRect", &Slider::_handleRect)
        .Command("SetValue", &Slider::SetValue);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings fields filled in through Describe into range and places the rectangles, without
    // raising the event.
    Set(_value, false);
}

float Slider::ClampValue(float value) const {
    // Sorted because std::clamp requires lo <= hi, while the bounds may be reversed.
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    float v = std::clamp(value, lo, hi);
    if (_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    const bool changed = v != _value;
    _value = v;
    UpdateVisuals();
    // Raised last, so a handler reads the new value. A handler that sets the same value again
    // finds nothing changed and does not recurse.
    if (changed && notify) OnValueChanged.Raise(v);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Raising the minimum from 0 to 5 with the value at 3 moves it to 5 and raises the event.
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

// Equal bounds would divide by zero, so they count as 0.
float Slider::NormalizedValue() const { return _minValue == _maxValue ? 0.0f : InverseLerp(_minValue, _maxValue, _value); }

// With bounds 10 and 0, an input of 0.25 gives 7.5.
void Slider::SetNormalizedValue(float value) { SetValue(_minValue + (_maxValue - _minValue) * Clamp01(value)); }

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

// Only the slide axis follows the value; the other stays stretched from 0 to 1. At t = 0.25 with
// RightToLeft, the fill spans x 0.75 to 1 and the handle sits at x 0.75.
void Slider::UpdateVisuals() {
    const int axis = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
    const bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        if (reversed)
            min[axis] = 1.0f - t;
        else
            max[axis] = t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        min[axis] = max[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

}  // namespace engine
