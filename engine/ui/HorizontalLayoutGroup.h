// HorizontalLayoutGroup.h — children in a row, left to right (see HorizontalOrVerticalLayoutGroup.h).
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Fixes the shared row-or-column code to a row by passing false for isVertical in all four passes:
// on axis 0 the children's sizes add up, while on axis 1 the largest child counts and each is
// aligned separately.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

    static void Describe(TypeBuilder<HorizontalLayoutGroup>& b) {
        b.Name("engine::HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    }
};

}  // namespace engine
