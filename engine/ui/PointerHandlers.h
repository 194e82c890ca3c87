// PointerHandlers.h — interfaces a component implements to hear the pointer through the EventSystem.
//
// An event goes to the first object, from the one under the pointer up through its parents, that has an
// active and enabled component implementing the interface; every such component on that object is told.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// Sent when the pointer is released over the same click handler it went down on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
