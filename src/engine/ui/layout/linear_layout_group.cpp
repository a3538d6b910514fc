/*
 * Lays children out in a line, adding up their wishes along it and taking the largest across it.
 * The totals include padding and gaps, so ArrangeAlong compares them with the whole rectangle.
 * Measuring and arranging both read a child through WishOf, so that forced expansion counts alike
 * in the totals and the shares.
 */
#include "engine/ui/layout/linear_layout_group.h"

namespace Ui {

LayoutSize HorizontalOrVerticalLayoutGroup::MeasureChildren(Axis axis) const {
    const auto join = [this, axis](float a, float b) { return axis == mainAxis ? a + b : glm::max(a, b); };
    LayoutSize all{0, 0, 0};
    for (const RectTransform* child : Children()) {
        const LayoutSize wish = WishOf(*child, axis);
        all = {join(all.min, wish.min), join(all.preferred, wish.preferred), join(all.flexible, wish.flexible)};
    }
    // The test for empty matters because size() is unsigned: 0 - 1 would wrap to a huge count.
    const float gaps = axis == mainAxis && !Children().empty() ? spacing * (Children().size() - 1) : 0;
    const float extra = GetPadding().Total(axis) + gaps;
    return {all.min + extra, all.preferred + extra, all.flexible};
}

LayoutSize HorizontalOrVerticalLayoutGroup::WishOf(const RectTransform& child, Axis axis) const {
    LayoutSize wish = Ui::MeasureLayout(child.Object(), axis);
    if (forceExpand[axis]) wish.flexible = glm::max(wish.flexible, 1.0f);
    return wish;
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(Axis axis) {
    const LayoutSize total = MeasureLayout(axis);
    const float room = GetRect().Size()[axis], spare = glm::max(room - total.preferred, 0.0f);
    // Each child gets the same fraction of its own range: totals of 100 and 200 in a room of 150
    // give 0.5.
    const float growth = InverseLerp(total.min, total.preferred, room);
    // With 100 to spare and a flexible total of 2, each unit adds 50.
    const float share = total.flexible > 0 ? spare / total.flexible : 0;
    const bool aligned = total.flexible == 0 && spare > 0;
    // StartOffset takes off the padding itself, so the total goes in without it.
    float inset = aligned ? StartOffset(axis, total.preferred - GetPadding().Total(axis)) : GetPadding().Leading(axis);
    for (RectTransform* child : Children()) {
        const LayoutSize wish = WishOf(*child, axis);
        const float size = Lerp(wish.min, wish.preferred, growth) + wish.flexible * share;
        SetChildAlongAxis(*child, axis, inset, size);
        inset += size + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(Axis axis) {
    const float room = GetRect().Size()[axis];
    for (RectTransform* child : Children()) {
        const LayoutSize wish = WishOf(*child, axis);
        // A flexible child fills the room inside the padding; any other stops at its preferred
        // size.
        const float size = Clamp(room - GetPadding().Total(axis), wish.min, wish.flexible > 0 ? room : wish.preferred);
        SetChildAlongAxis(*child, axis, StartOffset(axis, size), size);
    }
}

}  // namespace Ui
