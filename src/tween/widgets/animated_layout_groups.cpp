#include "tween/widgets/animated_layout_groups.h"

#include "tween/tween.h"

// The tween is given one axis only, so it replaces an earlier glide of that axis and leaves the other's alone.
void SetChildAlongAxisAnimated(Ui::RectTransform& child, Ui::Axis axis, float inset, float size, float time) {
    const Vec2 from = child.AnchoredPosition();
    const Vec2 to = child.PlaceFromEdge(axis, inset, size).AnchoredPosition();
    child.SetAnchoredPosition(from);
    Tween::TweenVector3& glide = Tween::Move(child, time).Anchored();
    (axis == Ui::HORIZONTAL ? glide.ToX(to.x) : glide.ToY(to.y)).Start();
}

// A move of no time on that axis displaces the glide of that axis and leaves the child where it is.
void EndGlideAlong(Ui::RectTransform& child, Ui::Axis axis) {
    if (!Tween::IsRunning(child)) return;
    const Vec2 at = child.AnchoredPosition();
    Tween::TweenVector3& stay = Tween::Move(child, 0).Anchored();
    (axis == Ui::HORIZONTAL ? stay.ToX(at.x) : stay.ToY(at.y)).Start();
}
