/*
 * Holds the settings of a grid whose cells ignore what the children themselves ask for, and has
 * the layout rebuilt when a setter alters one.
 */
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Ui {

/// Puts its children in cells of one size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    // Flexible takes the counts from the room in the rectangle; the other two fix one count and
    // derive the other from the number of children.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }
    void SetStartCorner(Corner value) { Change(startCorner, value); }
    /// The axis that is filled first.
    void SetStartAxis(Axis value) { Change(startAxis, value); }
    void SetConstraint(Constraint value) { Change(constraint, value); }
    // At least 1, because LinesFor divides by it.
    void SetConstraintCount(int value) { Change(constraintCount, glm::max(1, value)); }

    void Arrange(Axis axis) override;

protected:
    LayoutSize MeasureChildren(Axis axis) const override;

private:
    int LinesFor(int cellsPerLine) const;
    int CellsThatFit(Axis axis) const;
    /// How many columns or rows there is room for.
    int Capacity(Axis axis) const;
    // The length of that many cells with the gaps between them, without padding.
    float Span(Axis axis, int cells) const;
    void PlaceCells();

    Vec2 cellSize{100.0f}, spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = HORIZONTAL;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace Ui
