/*
 * Runs one algorithm for rows and columns by treating an axis as either the one the children
 * follow or the one across it. CalcAlongAxis reduces the children to minimum, preferred and
 * flexible totals kept in the base class, and SetChildrenAlongAxis reads those totals back to
 * share out the real size. The calculation for an axis must therefore run before its placement,
 * with the same children and settings. ChildSizes serves both, so they measure a child alike.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/MathUtil.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// An uncontrolled child reports its own size as both minimum and preferred, so its slot never
// shrinks below it. Force-expand raises the flexible weight to at least 1 even then; in that case
// the slot grows and the child does not.
void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                 bool forceExpand, float& min, float& preferred,
                                                 float& flexible) const {
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const RectOffset padding = Padding();
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True for a row's vertical axis and for a column's horizontal one.
    const bool across = isVertical != (axis == 1);
    const auto children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing per child, one more than there are gaps: children of 50 and 70 with
    // spacing 10 sum to 140, corrected to 130. An empty group added none, so nothing is taken off.
    if (!across && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps the preferred total from falling below the minimum, which the interpolation during
    // placement depends on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectOffset padding = Padding();
    const float size = GetRectTransform().Rect().Size()[axis];
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    auto children = RectChildren();
    // Order does not affect the totals, so the reversal is needed only when placing.
    if (_reverseArrangement) std::reverse(children.begin(), children.end());

    if (across) {
        const float inner = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float upper = flexible > 0 ? size : preferred;
            // The minimum wins even if the child then overflows. With 200 inside, a minimum of 50
            // and a preferred size of 120, the child gets 120, or the full 200 if flexible.
            const float required = inner < min ? min : (inner > upper ? upper : inner);
            const float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The group may not resize this child, so it is aligned within its slot: a child
                // of 120 in a slot of 200, centred, moves by 40.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float position = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        // Nobody takes the surplus, so the row is aligned as a block. StartOffset adds the padding
        // itself, hence it is subtracted here.
        if (TotalFlexible(axis) == 0)
            position = StartOffset(axis, TotalPreferred(axis) - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else if (TotalFlexible(axis) > 0)
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    // Below the preferred total, children shrink together towards their minimums: totals of 100
    // and 300 in a size of 200 give 0.5, halfway for each. The test avoids dividing by zero when
    // the totals are equal.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Surplus is shared by weight: 100 spare over a total weight of 2 adds 50 to a child of
        // weight 1.
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child leaves the
        // following ones in place.
        position += childSize + _spacing;
    }
}

}  // namespace engine
