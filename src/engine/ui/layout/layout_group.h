#pragma once

#include "engine/text/text_settings.h"
#include "engine/ui/element.h"
#include "engine/ui/layout/layout.h"

namespace Ui {

/// Sizes and places the active children of its object that have a rectangle. A rebuild measures and then arranges
/// all widths, and after that all heights.
class LayoutGroup : public Element, public LayoutSource {
public:
    const Padding& GetPadding() const { return padding; }
    void SetPadding(Padding value) { Change(padding, value); }
    /// Where the children lie when they do not fill the rectangle.
    void SetChildAlignment(TextAnchor value) { Change(childAlignment, value); }

    /// Works out what the group asks for; the groups within it have done so already.
    void Measure(Axis axis);
    virtual void Arrange(Axis axis) = 0;
    LayoutSize MeasureLayout(Axis axis) const override { return totals[axis]; }
    void OnRectChanged() override { MarkLayoutDirty(Object()); }

protected:
    virtual LayoutSize MeasureChildren(Axis axis) const = 0;
    /// `inset` is measured from the left or the top edge.
    virtual void SetChildAlongAxis(RectTransform& child, Axis axis, float inset, float size);

    /// Only during a rebuild.
    const std::vector<RectTransform*>& Children() const { return children; }
    /// The inset at which the alignment puts something of that size, padding not counted.
    float StartOffset(Axis axis, float size) const;

    template <class T>
    void Change(T& field, const T& value) {
        if (Assign(field, value)) MarkLayoutDirty(Object());
    }

    void OnChildrenChanged() override { MarkLayoutDirty(Object()); }

private:
    void CollectChildren();

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children;
    LayoutSize totals[2];
};

}  // namespace Ui
