// Slider.h — a value between a minimum and a maximum, shown by a fill and a handle.
//
// Setting the value clamps it (and rounds it with whole numbers on) and raises OnValueChanged when it
// changed; the fill rectangle's anchors span from the start to the value and the handle sits at it.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> OnValueChanged;

    static void Describe(TypeBuilder<Slider>& b);

protected:
    void OnEnable() override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();

    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace engine
