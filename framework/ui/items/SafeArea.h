// SafeArea.h — keeps a stretched panel inside the device's safe area, applied on the first frame and again
// whenever the safe area changes (a rotation, say).
//
// Insets are screen pixels times k, the parent rectangle's width over the screen width: the parent's, since
// the first inset shrinks the panel's own rectangle.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace framework {

class SafeArea final : public engine::Behaviour {
public:
    // Public settings that nothing reads.
    static inline float AdsBannerWindowHeight = 150.0f;
    static inline bool IsBannerAdsBottomPlacement = true;

    static void Describe(engine::TypeBuilder<SafeArea>& b) { b.Name("framework::SafeArea"); }

protected:
    void Start() override;
    void Update() override;

private:
    void Apply(glm::vec4 safeArea);

    glm::vec4 lastSafeArea{0.0f};  // x, y, width, height
    engine::Ref<engine::RectTransform> parentRectTransform;
};

}  // namespace framework
