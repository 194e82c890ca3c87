// EventSystem.h — casts the pointer into the UI and sends pointer down, up and click to handlers.
//
// One per runtime (a module, made when the first canvas is enabled). In FramePhase::Input, after the input
// state is updated, a press raycasts at the pointer: the front hit's object and its parents are asked for an
// IPointerDownHandler; the object that took it (or else the first IPointerClickHandler above the hit) is
// the pressed object. On release it gets OnPointerUp, and OnPointerClick when the release lands over the same
// click handler.
//
// RaycastAll returns the graphics under a screen point, front first:
//   1. overlay canvases before camera and world canvases,
//   2. higher sortingOrder first (of the canvas each graphic sorts with, see Canvas.h),
//   3. between two canvases of the same order: the nearer camera canvas, else the later enabled one,
//   4. inside one canvas, later in hierarchy order first (children over parents, later siblings over earlier).
// A graphic counts when it is active and enabled, a raycast target, under drawing canvases, not inside a
// canvas group that stops raycasts, facing its camera, and its rectangle (as placed in the world, rotation
// and scale included) contains the point outside any hole cut into it. Canvas group alpha and
// interactability do not matter here: a transparent or non-interactable panel still catches the pointer.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class InputModule;
class UiRegistry;

class EventSystem final : public RuntimeModule {
public:
    explicit EventSystem(Runtime& runtime);
    ~EventSystem() override;

    // The current runtime's event system.
    static EventSystem& Current();

    bool IsEnabled() const { return _enabled; }
    // A disabled event system sends nothing (and drops a press in progress).
    void SetEnabled(bool enabled);

    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results);
    // Whether the pointer is over a UI graphic right now.
    bool IsPointerOverGameObject();

    // The pointer's state while it is pressed (pointerPress is empty otherwise).
    const PointerEventData& CurrentPointer() const { return _pointer; }

    // The first object from `start` up that has an active, enabled component implementing H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* o = start; o; o = o->Parent())
            if (HasHandler<H>(*o)) return o;
        return nullptr;
    }
    // Tells every active, enabled H on `target`; false when there was none. Exceptions are logged.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& call) {
        if (!target) return false;
        bool any = false;
        for (H* handler : target->GetComponents<H>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (!component || !component->IsActiveAndEnabled()) continue;
            any = true;
            target->GetRuntime().Guard([&] { call(*handler); });
        }
        return any;
    }
    // Execute on the first handler from `start` up; returns the object that handled it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
        GameObject* target = GetEventHandler<H>(start);
        if (target) Execute<H>(target, std::forward<F>(call));
        return target;
    }

    // Runs this frame's pointer dispatch (the Input phase hook calls it).
    void Process();

private:
    template <class H>
    static bool HasHandler(const GameObject& o) {
        for (const auto& c : o.Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled() && !c->IsDestroyPending()) return true;
        return false;
    }
    void Press(glm::vec2 position);
    void Release(glm::vec2 position);

    Runtime& _runtime;
    InputModule& _input;
    UiRegistry& _registry;
    int _hook = 0;
    bool _enabled = true;
    bool _pressed = false;
    PointerEventData _pointer;
    Ref<GameObject> _lastReleased;
    std::vector<RaycastResult> _scratch;

    struct Hit;
    std::vector<Hit> _hits;
    std::vector<std::size_t> _byObject;
    std::vector<const GameObject*> _onPath;
};

}  // namespace engine
