/*
 * Gathers the children that a group manages, keeps what it measured and turns an alignment into an
 * inset.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/layout/layout_element.h"

namespace Ui {

void LayoutGroup::Measure(Axis axis) {
    // The vertical pass reuses this list, so widths have to be measured first.
    if (axis == HORIZONTAL) CollectChildren();
    totals[axis] = MeasureChildren(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float inset, float size) {
    child.PlaceFromEdge(axis, inset, size);
}

float LayoutGroup::StartOffset(Axis axis, float size) const {
    const Vec2 anchor = AnchorPoint(childAlignment);
    const float spare = GetRect().Size()[axis] - padding.Total(axis) - size;
    // Insets run down from the top, hence 1 - y. With width 300, padding 10 a side and size 200,
    // 80 is spare: at x = 0.5 the inset is 50.
    return padding.Leading(axis) + spare * (axis == HORIZONTAL ? anchor.x : 1 - anchor.y);
}

void LayoutGroup::CollectChildren() {
    children.clear();
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        auto* rect = FindEnabled<RectTransform>(child);
        const auto* element = FindEnabled<LayoutElement>(child);
        if (rect && !(element && element->IgnoreLayout())) children.push_back(rect);
    }
}

}  // namespace Ui
