// Button.h — a control that runs its onClick actions (authored calls, then code listeners) on a click.
//
// A click is the pointer released over the button (or a child without click handler of its own) after it
// went down on it, and counts only while the button is active, enabled and interactable.
#pragma once

#include "engine/core/ActionList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;

    ActionList& OnClick() { return _onClick; }
    const ActionList& OnClick() const { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;

    static void Describe(TypeBuilder<Button>& b) {
        b.Name("engine::Button").Base<Selectable>().Field("_onClick", &Button::_onClick).Command("Press", &Button::Press);
    }

protected:
    // Runs onClick when the button takes input; what a click does, for subclasses that deliver it later.
    void Press();

private:
    ActionList _onClick;
};

}  // namespace engine
