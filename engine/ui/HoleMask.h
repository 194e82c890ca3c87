// HoleMask.h — cuts the object's rectangle out of an overlay graphic (a tutorial's dark screen with a
// window onto the button to press).
//
// The overlay is the graphic named in "_overlay", or the nearest graphic above the mask's object. While the
// mask is enabled the renderer leaves its rectangle out of the overlay, and the pointer passes through the
// hole to whatever lies behind. Moving the mask's object moves the hole.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
class RectTransform;

class HoleMask final : public Behaviour {
public:
    // The graphic the hole is cut into while enabled (null when there is none).
    Graphic* Overlay() const { return _attached.Get(); }
    void SetOverlay(Graphic* overlay);

    // Whether the point lies in the hole; `eventCamera` is null for an overlay canvas.
    bool ContainsScreenPoint(glm::vec2 screenPoint, const Camera* eventCamera) const;
    RectTransform& GetRectTransform() const;

    static void Describe(TypeBuilder<HoleMask>& b) {
        b.Name("engine::HoleMask").Field("_overlay", &HoleMask::_overlay);
    }

protected:
    void Awake() override;
    void OnEnable() override { Attach(); }
    void OnDisable() override { Detach(); }

private:
    void Attach();
    void Detach();

    Ref<Graphic> _overlay;
    Ref<Graphic> _attached;
};

}  // namespace engine
