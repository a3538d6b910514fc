// How the scroll view follows a drag, or hands it to the view around it.

#include "tween/widgets/custom_scroll_rect.h"

namespace {

constexpr float RUBBER_STIFFNESS = 0.55f;

/// How far the content gives when it is pulled `over` its bounds.
float RubberDelta(float over, float viewSize) {
    // The give grows ever more slowly and stays below the view's size: in a view of 100, a pull of
    // 100 gives 100 * (1 - 1 / 1.55), about 35.5.
    return (1 - 1 / (std::abs(over) * RUBBER_STIFFNESS / viewSize + 1)) * viewSize * Sign(over);
}

}  // namespace

void CustomScrollRect::OnPotentialDrag(Ui::PointerEvent& event) {
    if (parentScroll) parentScroll->OnPotentialDrag(event);
    StopMovement();
}

void CustomScrollRect::OnBeginDrag(const Ui::PointerEvent& event) {
    if (dragging) return;
    // Decided once, at the start; the rest of the drag goes the same way even if the pointer
    // turns.
    useParent = parentScroll && (!IsActive() || BelongsToParent(event.position - event.pressPosition));
    if (useParent) return parentScroll->OnBeginDrag(event);
    const std::optional<Vec2> cursor = Ui::ScreenToLocal(Object(), event.position, event.PressCamera());
    if (!IsActive() || !cursor) return;
    UpdateBounds();
    startCursor = *cursor;
    startPosition = current.position;
    dragging = true;
}

void CustomScrollRect::OnDrag(const Ui::PointerEvent& event) {
    if (useParent && parentScroll) return parentScroll->OnDrag(event);
    const std::optional<Vec2> cursor = Ui::ScreenToLocal(Object(), event.position, event.PressCamera());
    if (!dragging || !IsActive() || !cursor) return;
    UpdateBounds();
    // Reckoned from the start of the drag and not from the last event, so that corrections at the
    // bounds do not add up and the content meets the cursor again on the way back.
    Vec2 position = startPosition + *cursor - startCursor;
    const Vec2 offset = CalculateOffset(position - current.position);
    // This puts the content exactly at its bound, where a clamped view leaves it. An elastic one
    // is then let out again by the rubber's share of the pull.
    position += offset;
    for (const Ui::Axis axis : {Ui::HORIZONTAL, Ui::VERTICAL}) {
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
            position[axis] -= RubberDelta(offset[axis], current.view.Size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void CustomScrollRect::OnEndDrag(const Ui::PointerEvent& event) {
    if (useParent && parentScroll) return parentScroll->OnEndDrag(event);
    dragging = false;
}

bool CustomScrollRect::BelongsToParent(Vec2 movement) const {
    const bool sideways = std::abs(movement.x) > std::abs(movement.y);
    // It is the other axis that is asked: a sideways drag goes to the parent if this view can move
    // vertically. Equal movement on both axes counts as vertical.
    return IsMovable(sideways ? Ui::VERTICAL : Ui::HORIZONTAL);
}
