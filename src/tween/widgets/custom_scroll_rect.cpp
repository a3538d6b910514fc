// The scroll view's bounds, positions and scroll bars.

#include "tween/widgets/custom_scroll_rect.h"

#include "engine/ui/canvas/canvases.h"

using Ui::Axis;
using Ui::HORIZONTAL;
using Ui::VERTICAL;

namespace {

constexpr float BAR_SHOW_TIME = 0.05f, BAR_HIDE_TIME = 0.1f;
constexpr float SMALLEST_MOVE = 0.01f;

// Not by way of the world when that can be helped: its rounding would change the bounds whenever the view moves.
Mat4 MatrixBetween(const SceneObject& object, const SceneObject& space) {
    // The recursion ends here with the identity, so content placed directly under the view is
    // measured by its own local transform alone.
    if (&object == &space) return {};
    // Content that does not lie under the view has no chain of parents leading to it, and only the
    // world joins the two. The test also keeps the recursion below from climbing past the root.
    if (!object.IsWithin(space)) return space.WorldToLocal() * object.LocalToWorld();
    return MatrixBetween(*object.Parent(), space) *
           ComposeMatrix(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

// The growth is shared out by the pivot. A box 60 wide at x = 10, grown to 100 with a pivot of
// 0.25, moves its left edge back by 40 * 0.25 and so spans 0 to 100. A side that is large enough
// already keeps its place.
Rect GrownTo(Rect box, Vec2 size, Vec2 pivot) {
    const Vec2 grown = glm::max(box.Size(), size), corner = box.Min() - (grown - box.Size()) * pivot;
    return {corner.x, corner.y, grown.x, grown.y};
}

}  // namespace

void CustomScrollRect::SetScrollBarsVisible(bool value) {
    if (Assign(scrollBarsVisible, value)) FadeScrollbars(value ? 1 : 0, value ? BAR_SHOW_TIME : BAR_HIDE_TIME);
}

Vec2 CustomScrollRect::NormalizedPosition() {
    UpdateBounds();
    // With a view 100 wide and a box of 300 whose left edge lies 50 before the view's, the
    // position is 50 / 200 = 0.25. Without a range there is nothing to divide by, and the position
    // is plainly 0 or 1.
    const Vec2 passed = current.view.Min() - current.box.Min(), range = current.box.Size() - current.view.Size();
    const auto along = [&](Axis axis) { return range[axis] > 0 ? passed[axis] / range[axis] : passed[axis] > 0; };
    return {along(HORIZONTAL), along(VERTICAL)};
}

void CustomScrollRect::SetNormalizedPosition(Vec2 value) {
    for (const Axis axis : {HORIZONTAL, VERTICAL}) SetNormalizedPosition(axis, value[axis]);
}

void CustomScrollRect::OnEnable() {
    Element::OnEnable();
    // The search starts at the parent, so the view cannot find itself.
    parentScroll = Object().Parent() ? Object().Parent()->GetComponentInParent<CustomScrollRect>() : nullptr;
    hasRebuiltLayout = false;
    // Written directly, because `SetScrollBarsVisible` skips the fade when the flag already has
    // the value, and the handles must match the flag from the start.
    scrollBarsVisible = !hideScrollBars;
    FadeScrollbars(scrollBarsVisible ? 1 : 0, 0);
}

void CustomScrollRect::OnDisable() {
    Element::OnDisable();
    dragging = false;
}

void CustomScrollRect::EnsureLayout() {
    if (hasRebuiltLayout) return;
    Service<Ui::Canvases>().UpdateLayouts();
    UpdateScrollbars({});
    // `UpdateScrollbars` has just measured `current`. Taking it as reported keeps the shift made
    // by the layout from counting as a movement, with a velocity and an event, in the next late
    // update.
    reported = current;
    hasRebuiltLayout = true;
}

void CustomScrollRect::UpdateBounds() {
    current = {GetRect(), GetRect(), GetAnchoredPosition()};
    if (!content) return;
    const Rect box = content->BoxIn(MatrixBetween(content->Object(), Object()));
    current.box = GrownTo(box, current.view.Size(), content->Pivot());
    if (!disableIfFits) return;
    for (const Axis axis : {HORIZONTAL, VERTICAL}) overflows[axis] = current.view.Size()[axis] < box.Size()[axis];
    // With `hideScrollBars` set, the late update decides by movement instead, and the two would
    // fight over the flag.
    if (!hideScrollBars) SetScrollBarsVisible(IsMovable(HORIZONTAL) || IsMovable(VERTICAL));
}

// The box is at least as large as the view, so only one of its two edges can be inside.
Vec2 CustomScrollRect::CalculateOffset(Vec2 shift) const {
    if (movementType == MovementType::Unrestricted) return {};
    // Take a view from 0 to 100 and a box from 0 to 300. A shift of 20 uncovers the left edge and
    // gives -20; a shift of -230 puts the right edge at 70 and gives 30.
    const Vec2 back = glm::min(current.view.Min() - (current.box.Min() + shift), 0.0f);
    const Vec2 forward = glm::max(current.view.Max() - (current.box.Max() + shift), 0.0f);
    return (back + forward) * Vec2(IsMovable(HORIZONTAL), IsMovable(VERTICAL));
}

void CustomScrollRect::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 old = GetAnchoredPosition();
    position = {IsMovable(HORIZONTAL) ? position.x : old.x, IsMovable(VERTICAL) ? position.y : old.y};
    if (!content || position == old) return;
    content->SetAnchoredPosition(position);
    // Measured again at once, so that whatever runs later in the frame reckons with the moved
    // content.
    UpdateBounds();
}

void CustomScrollRect::SetNormalizedPosition(Axis axis, float value) {
    if (!content) return;
    EnsureLayout();
    UpdateBounds();
    // The inverse of `NormalizedPosition`: for 0.25, with a view of 100 at 0 and a box of 300, the
    // box has to start at -50.
    const Vec2 wantedMin = current.view.Min() - value * (current.box.Size() - current.view.Size());
    Vec2 move;
    move[axis] = (wantedMin - current.box.Min())[axis];
    if (std::abs(move[axis]) <= SMALLEST_MOVE) return;
    // This does not ask `IsMovable`, so a position given by code or by a scroll bar also applies
    // on an axis that cannot be dragged.
    content->SetAnchoredPosition(current.position + move);
    velocity[axis] = 0;
    UpdateBounds();
}

void CustomScrollRect::SetScrollbar(Axis axis, Ui::Scrollbar* bar) {
    if (scrollbars[axis]) scrollbars[axis]->onValueChanged.RemoveOwnedBy(this);
    scrollbars[axis] = bar;
    if (!bar) return;
    bar->onValueChanged.Add(Bind(this, [this, axis](float value) {
        // During a tweened scroll the view is disabled, and the bar's changes are ignored.
        if (ActiveAndEnabled()) SetNormalizedPosition(axis, value);
    }));
}

void CustomScrollRect::UpdateScrollbars(Vec2 offset) {
    // `NormalizedPosition` has to come first, since it refreshes the bounds that `seen` is read
    // from. The handle shrinks as the content is pulled out of bounds: with an offset of 20, a
    // view of 100 shows as 80.
    const Vec2 position = NormalizedPosition(), seen = current.view.Size() - glm::abs(offset);
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (!scrollbars[axis]) continue;
        const float whole = current.box.Size()[axis];
        scrollbars[axis]->SetSize(whole > 0 ? seen[axis] / whole : 1);
        // A notifying write would come back through the bar's handler, which may move the content
        // and clear its velocity.
        scrollbars[axis]->SetValueWithoutNotify(position[axis]);
    }
}

void CustomScrollRect::FadeScrollbars(float alpha, float seconds) {
    for (const Ui::Scrollbar* bar : scrollbars) {
        if (Ui::Graphic* handle = bar ? bar->TargetGraphic() : nullptr) handle->CrossFadeAlpha(alpha, seconds);
    }
}
