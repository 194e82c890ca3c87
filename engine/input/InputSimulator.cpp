/*
 * Turns scripted pointer actions into down, move and up events queued on the module behind
 * Input::Module(), keeping no state of its own.
 */
#include "engine/input/InputSimulator.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
InputModule& Module() { return Input::Module(); }
}  // namespace

void InputSimulator::Press(glm::vec2 position) {
    Module().QueueDown(position);
}

void InputSimulator::Move(glm::vec2 position) {
    Module().QueueMove(position);
}

void InputSimulator::Release() { Module().QueueUp(Module().QueuedPosition()); }

void InputSimulator::Release(glm::vec2 position) {
    Module().QueueUp(position);
}

void InputSimulator::Tap(glm::vec2 position) {
    Press(position);
    Release(position);
}

glm::vec2 InputSimulator::ScreenPointOf(GameObject& object) {
    // The transform's type decides what counts as a UI object. Any other object throws here,
    // before TapUi has queued anything, so a failed tap leaves no half-finished press behind.
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    if (!rect) throw std::invalid_argument("TapUi: '" + object.Name() + "' is not a UI object");
    return RectTransformUtility::ScreenCenterOf(*rect);
}

void InputSimulator::TapUi(GameObject& object) {
    Tap(ScreenPointOf(object));
}

}  // namespace engine
