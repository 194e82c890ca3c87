// GridLayoutGroup.h — children in cells of one size, filled row by row (or column by column) from a corner.
//
// The number of columns (or rows) comes from the constraint, or, when flexible, from how many cells fit in
// the group's rectangle. The block of used cells is placed by the child alignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
public:
    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) {
        _cellSize = size;
        SettingsChanged();
    }
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) {
        _spacing = spacing;
        SettingsChanged();
    }
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner) {
        _startCorner = corner;
        SettingsChanged();
    }
    GridAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis axis) {
        _startAxis = axis;
        SettingsChanged();
    }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) {
        _constraint = constraint;
        SettingsChanged();
    }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) {
        _constraintCount = count < 1 ? 1 : count;
        SettingsChanged();
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    static void Describe(TypeBuilder<GridLayoutGroup>& b) {
        b.Name("engine::GridLayoutGroup")
            .Base<LayoutGroup>()
            .Field("_cellSize", &GridLayoutGroup::_cellSize)
            .Field("_spacing", &GridLayoutGroup::_spacing)
            .Field("_startCorner", &GridLayoutGroup::_startCorner)
            .Field("_startAxis", &GridLayoutGroup::_startAxis)
            .Field("_constraint", &GridLayoutGroup::_constraint)
            .Field("_constraintCount", &GridLayoutGroup::_constraintCount);
    }

private:
    void SetCellsAlongAxis(int axis);

    glm::vec2 _cellSize{100.0f};
    glm::vec2 _spacing{0.0f};
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine
