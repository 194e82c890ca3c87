// LayoutUtility.h — a RectTransform's layout sizes from its enabled ILayoutElement components: the largest
// value given (negatives say nothing), 0 when none gives one; preferred is never below min.
#pragma once

namespace engine {

class RectTransform;

struct LayoutUtility {
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when an enabled ILayoutIgnorer on the object opts out of its parent's layout.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine
