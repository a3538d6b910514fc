/*
 * Moves the view on the same object by a nudge or by one child for each wheel event, and does
 * nothing without a view.
 */
#include "tween/widgets/wheel_scroller.h"

#include "tween/widgets/custom_scroll_rect.h"

void WheelScroller::OnWheel(const Ui::PointerEvent& event) {
    auto* view = Object().GetComponent<CustomScrollRect>();
    if (!view) return;
    // On a sideways view a wheel of (0, 1) becomes (-1, 0), which is a nudge of (160, 0) or, when
    // centring, ScrollPrevious.
    const Vec2 notches = view->vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
    if (!view->centerOnChild) return view->Nudge(-notches * unitsPerNotch);
    if (notches.x != 0) notches.x > 0 ? view->ScrollNext() : view->ScrollPrevious();
}
