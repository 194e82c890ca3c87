/*
 * Answers layout size queries by running one shared scan over the object's components with a
 * different accessor for each query. Axis 0 reads widths and any other value reads heights.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class F>
float Largest(const RectTransform& rect, F&& value) {
    // Starts below zero so that "no value given" stays distinct during the scan: values -1, 20 and
    // 30 give 30, while -1 alone ends as 0.
    float best = -1.0f;
    for (const auto& c : rect.GetGameObject().Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element || !c->IsActiveAndEnabled() || c->IsDestroyPending()) continue;
        best = std::max(best, value(*element));
    }
    return best < 0 ? 0.0f : best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Largest(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Largest(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); });
    // With a minimum of 50 and a preferred size of 30 the result is 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Largest(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& c : rect.GetGameObject().Components()) {
        auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
        // One ignorer that says yes is enough; the others are not asked.
        if (ignorer && c->IsActiveAndEnabled() && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
