/*
 * Lays out equally sized cells in two stages. The calculate methods turn the child count and the
 * constraint into a column or row count and store the resulting totals for each axis;
 * SetCellsAlongAxis then derives a slot for each child from its index and writes one coordinate of
 * it. With a flexible constraint the height depends on the group's current width, so the
 * horizontal layout has to be applied before the vertical input is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up so that a partly filled last row still counts: 7 children in 3 columns give (7 + 2) /
// 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : a; }

// How many cells fit along one axis of `space` (padding already taken off).
int CellsThatFit(float space, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // N cells have only N - 1 gaps, so one spacing is added to the space before dividing: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps an exact fit
    // from being floored to one less by rounding error, and the minimum of 1 keeps the later
    // division and modulo by this count valid.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int n = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            minColumns = preferredColumns = _constraintCount;
            break;
        case GridConstraint::FixedRowCount:
            minColumns = preferredColumns = CeilDiv(n, _constraintCount);
            break;
        case GridConstraint::Flexible:
            minColumns = 1;
            // Prefers a roughly square grid: 10 children ask for ceil(3.16) = 4 columns, while the
            // minimum stays at a single column.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
            break;
    }
    const float pad = Padding().Horizontal();
    // Each column brings a spacing with it, so the one after the last column is taken off again.
    // Flexible is -1, which means no opinion, so the grid itself asks for no spare room.
    SetLayoutInputForAxis(pad + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          pad + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(RectChildren().size());
    int minRows = 1;
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            minRows = CeilDiv(n, _constraintCount);
            break;
        case GridConstraint::FixedRowCount:
            minRows = _constraintCount;
            break;
        case GridConstraint::Flexible: {
            const float width = GetRectTransform().Rect().width - Padding().Horizontal();
            minRows = CeilDiv(n, CellsThatFit(width, _cellSize.x, _spacing.x));
            break;
        }
    }
    const float space = Padding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto children = RectChildren();
    const int n = static_cast<int>(children.size());
    // Besides saving work, this keeps the clamps below valid, since their upper bound n must not
    // be less than 1.
    if (n == 0) return;
    const UiRect rect = GetRectTransform().Rect();
    const RectOffset padding = Padding();

    int cellsX = 1, cellsY = 1;
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            cellsX = _constraintCount;
            cellsY = CeilDiv(n, cellsX);
            break;
        case GridConstraint::FixedRowCount:
            cellsY = _constraintCount;
            cellsX = CeilDiv(n, cellsY);
            break;
        case GridConstraint::Flexible:
            cellsX = CellsThatFit(rect.width - padding.Horizontal(), _cellSize.x, _spacing.x);
            cellsY = CellsThatFit(rect.height - padding.Vertical(), _cellSize.y, _spacing.y);
            break;
    }
    // Relies on the order of GridCorner: the remainder is 1 for the right-hand corners and the
    // quotient is 1 for the lower ones. LowerLeft is 2, giving 0 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (_startAxis == GridAxis::Horizontal) {
        perMainAxis = cellsX;
        // Trims the block to the cells in use, so that alignment works on what is occupied: with
        // room for 5 columns and 3 children, the block is 3 by 1.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    const glm::vec2 required(static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
                             static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y);
    const glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));

    for (int i = 0; i < n; ++i) {
        int x, y;
        if (_startAxis == GridAxis::Horizontal) {
            // With 3 per row, child 4 lands in column 1 of row 1; the vertical start axis swaps
            // the two roles.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index inside the trimmed block, so in a block 3 wide the first child goes to
        // column 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        if (axis == 0)
            SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        else
            SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

}  // namespace engine
