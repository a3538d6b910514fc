#pragma once

#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/linear_layout_group.h"

/// Sizes a child at once, as a layout group does, but has it glide to its place on that axis.
void SetChildAlongAxisAnimated(Ui::RectTransform& child, Ui::Axis axis, float inset, float size, float time);
/// Ends a glide of the child along that axis where the child now is.
void EndGlideAlong(Ui::RectTransform& child, Ui::Axis axis);

/// A layout group whose children glide to their places while `animate` is set.
template <class Group, bool ANIMATES_AT_FIRST>
class AnimatedLayoutGroup final : public Group {
public:
    float time = 0.25f;
    bool animate = ANIMATES_AT_FIRST;

private:
    void SetChildAlongAxis(Ui::RectTransform& child, Ui::Axis axis, float inset, float size) override {
        if (animate) return SetChildAlongAxisAnimated(child, axis, inset, size, time);
        Group::SetChildAlongAxis(child, axis, inset, size);
        // A glide begun while the group animated would carry the child off the place it has just been given.
        EndGlideAlong(child, axis);
    }
};

using AnimatedHorizontalLayoutGroup = AnimatedLayoutGroup<Ui::HorizontalLayoutGroup, true>;
using AnimatedGridLayoutGroup = AnimatedLayoutGroup<Ui::GridLayoutGroup, false>;
