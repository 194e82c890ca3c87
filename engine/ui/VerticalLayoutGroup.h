// VerticalLayoutGroup.h — children in a column, top to bottom (see HorizontalOrVerticalLayoutGroup.h).
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    // The first argument is the axis, 0 for horizontal and 1 for vertical; the second stays true
    // on both, because it tells the shared code that the children form a column, not which axis is
    // being handled.
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

    static void Describe(TypeBuilder<VerticalLayoutGroup>& b) {
        // No fields are added here; they come from the base, which must be registered first.
        b.Name("engine::VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    }
};

}  // namespace engine
