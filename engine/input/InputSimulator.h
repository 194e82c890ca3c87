// InputSimulator.h — drives the primary pointer from tests and tools, through the same queue a backend
// feeds (see Input.h): each call takes effect in the next frame's Input phase.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class GameObject;

struct InputSimulator {
    static void Press(glm::vec2 position);
    static void Move(glm::vec2 position);
    // Releases where the pointer is.
    static void Release();
    static void Release(glm::vec2 position);
    // Press in the next frame, release in the one after.
    static void Tap(glm::vec2 position);
    // Taps the screen pixel under the centre of a UI object's rectangle.
    static void TapUi(GameObject& object);
    static glm::vec2 ScreenPointOf(GameObject& object);
};

}  // namespace engine
