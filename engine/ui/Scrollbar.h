// Scrollbar.h — a value from 0 to 1 and a handle `size` long (a fraction of the bar) that shows it.
//
// With numberOfSteps above 1 the value snaps to that many evenly spaced steps. Setting a different value
// raises OnValueChanged.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar final : public Selectable {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const { return _size; }
    void SetSize(float size);
    int NumberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int steps);
    ScrollbarDirection Direction() const { return _direction; }
    void SetDirection(ScrollbarDirection direction);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    Event<float> OnValueChanged;

    static void Describe(TypeBuilder<Scrollbar>& b);

protected:
    void OnEnable() override;

private:
    float Snap(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();

    float _value = 0.0f;
    float _size = 0.2f;
    int _numberOfSteps = 0;
    ScrollbarDirection _direction = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> _handleRect;
};

}  // namespace engine
