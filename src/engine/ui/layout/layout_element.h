#pragma once

#include "engine/ui/element.h"
#include "engine/ui/layout/layout.h"

namespace Ui {

/// States its object's wishes to the group that places it, over those of its graphic. A negative value states none.
class LayoutElement final : public Element, public LayoutSource {
public:
    LayoutElement& SetMinSize(Vec2 value) { return Change(min, value); }
    LayoutElement& SetPreferredSize(Vec2 value) { return Change(preferred, value); }
    /// Keeps the object out of its parent's group.
    bool IgnoreLayout() const { return ignoreLayout; }
    LayoutElement& SetIgnoreLayout(bool value) { return Change(ignoreLayout, value); }

    LayoutSize MeasureLayout(Axis axis) const override { return {min[axis], preferred[axis], flexible[axis]}; }

private:
    template <class T>
    LayoutElement& Change(T& field, const T& value) {
        if (Assign(field, value)) MarkLayoutDirty(Object());
        return *this;
    }

    Vec2 min{-1.0f}, preferred{-1.0f}, flexible{-1.0f};
    bool ignoreLayout = false;
};

}  // namespace Ui
