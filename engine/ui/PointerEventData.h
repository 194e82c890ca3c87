// PointerEventData.h — what pointer handlers are told, and one hit of a UI raycast.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// Raw pointers: valid within the frame the raycast ran (destruction waits for the frame's end).
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;  // the canvas it sorted with
    float distance = 0.0f;           // from the camera; 0 on an overlay
    glm::vec3 worldPosition{0.0f};
    glm::vec2 screenPosition{0.0f};
    int sortingOrder = 0;
    int depth = 0;  // draw order within its canvas: higher is drawn later, on top
    int index = 0;  // place in the result list, front first

    bool IsValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
    int pointerId = 0;
    int button = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The object that took the press: the down handler, else the click handler above the hit.
    Ref<GameObject> pointerPress;
    // The object under the pointer when it went down.
    Ref<GameObject> rawPointerPress;
    RaycastResult pointerPressRaycast;
    RaycastResult pointerCurrentRaycast;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f;  // unscaled seconds
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine
