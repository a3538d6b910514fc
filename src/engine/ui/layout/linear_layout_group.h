#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Ui {

/// A row or a column. Each child gets the size that it asks for (see `MeasureLayout`), whatever size it had.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    // Both are on at first, and have every child share the room to spare.
    void SetChildForceExpandWidth(bool value) { Change(forceExpand[HORIZONTAL], value); }
    void SetChildForceExpandHeight(bool value) { Change(forceExpand[VERTICAL], value); }

    void Arrange(Axis axis) override { axis == mainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis mainAxis) : mainAxis(mainAxis) {}

    LayoutSize MeasureChildren(Axis axis) const override;

private:
    LayoutSize WishOf(const RectTransform& child, Axis axis) const;
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);

    Axis mainAxis;
    float spacing = 0;
    bool forceExpand[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(HORIZONTAL) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(VERTICAL) {}
};

}  // namespace Ui
