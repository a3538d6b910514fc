/*
 * Measures and places children in cells of equal size, with the work split unevenly between the
 * passes of a rebuild. The horizontal pass only sizes the children; the vertical one places them
 * on both axes, since the number of rows that fit is known only once the height is. Capacity says
 * how many cells an axis holds, and Span turns cells into a length.
 */
#include "engine/ui/layout/grid_layout_group.h"

namespace Ui {
namespace {

/// Keeps rounding from losing a cell that fits exactly.
constexpr float FIT_TOLERANCE = 0.001f;
constexpr Vec2 TOP_LEFT{0, 1};

}  // namespace

void GridLayoutGroup::Arrange(Axis axis) {
    if (axis == VERTICAL) return PlaceCells();
    for (RectTransform* child : Children()) child->SetAnchors(TOP_LEFT, TOP_LEFT).SetSizeDelta(cellSize);
}

LayoutSize GridLayoutGroup::MeasureChildren(Axis axis) const {
    const auto extent = [this, axis](int cells) { return GetPadding().Total(axis) + Span(axis, cells); };
    if (constraint == Constraint::Flexible && axis == HORIZONTAL) {
        // The least is one column, and the preferred width makes the grid about square: 7 children
        // ask for 3 columns.
        return {extent(1), extent(ToInt(std::ceil(std::sqrt(Children().size()))))};
    }
    const float size = extent(constraint == Constraint::Flexible ? LinesFor(CellsThatFit(HORIZONTAL)) : Capacity(axis));
    return {size, size};
}

int GridLayoutGroup::LinesFor(int cellsPerLine) const {
    return static_cast<int>((Children().size() + cellsPerLine - 1) / cellsPerLine);
}

int GridLayoutGroup::CellsThatFit(Axis axis) const {
    // A line of n cells has n - 1 gaps, so one more is added before dividing: 320 of room, cells
    // of 100 and gaps of 10 give 330 / 110 = 3.
    const float room = GetRect().Size()[axis] - GetPadding().Total(axis) + spacing[axis] + FIT_TOLERANCE;
    return glm::max(1, ToInt(room / (cellSize[axis] + spacing[axis])));
}

int GridLayoutGroup::Capacity(Axis axis) const {
    if (constraint == Constraint::Flexible) return CellsThatFit(axis);
    const Axis fixed = constraint == Constraint::FixedColumnCount ? HORIZONTAL : VERTICAL;
    return axis == fixed ? constraintCount : LinesFor(constraintCount);
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
    return cells * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

void GridLayoutGroup::PlaceCells() {
    const int count = static_cast<int>(Children().size());
    // With no children perLine can come out as zero, by which LinesFor would divide.
    if (count == 0) return;
    const Axis crossAxis = startAxis == HORIZONTAL ? VERTICAL : HORIZONTAL;
    const int perLine = Capacity(startAxis);
    IntVec2 used;
    used[startAxis] = glm::min(perLine, count);
    used[crossAxis] = glm::min(Capacity(crossAxis), LinesFor(perLine));
    const bool mirrored[] = {startCorner == Corner::UpperRight || startCorner == Corner::LowerRight,
                             startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight};

    for (int i = 0; i < count; ++i) {
        for (const Axis axis : {HORIZONTAL, VERTICAL}) {
            const int place = axis == startAxis ? i % perLine : i / perLine;
            // Counts from the far side of the used cells: with 3 columns in use, column 0 becomes
            // 2.
            const int cell = mirrored[axis] ? used[axis] - 1 - place : place;
            const float inset = StartOffset(axis, Span(axis, used[axis])) + cell * (cellSize[axis] + spacing[axis]);
            SetChildAlongAxis(*Children()[i], axis, inset, cellSize[axis]);
        }
    }
}

}  // namespace Ui
