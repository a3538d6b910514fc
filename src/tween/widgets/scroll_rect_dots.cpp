/*
 * Fills its object with dots on enabling, listens to the scroll view's centring event while
 * enabled, and destroys the dots on disabling. The event's child index picks the dot to highlight.
 */
#include "tween/widgets/scroll_rect_dots.h"

void ScrollRectDots::OnCenterOnChild(int index) {
    const bool exists = index >= 0 && index < Object().ChildCount();
    Ui::Image* dot = exists ? Object().Child(index).GetComponent<Ui::Image>() : nullptr;
    // The event repeats in every frame. Highlighting the same dot again would save its full alpha
    // as the one to go back to.
    if (dot == activeDot) return;
    // The old dot goes first: this clears `activeDot` and uses `savedAlpha`, both of which the
    // next call writes.
    Highlight(activeDot, false);
    Highlight(dot, true);
}

void ScrollRectDots::Highlight(Ui::Image* dot, bool active) {
    if (!dot) return;
    activeDot = active ? dot : nullptr;
    if (useSprite) return dot->SetSprite(active ? activeSprite : passiveSprite);
    if (active) savedAlpha = dot->GetColor().a;
    dot->SetAlpha(active ? 1 : savedAlpha);
}

void ScrollRectDots::OnEnable() {
    if (!scrollRect || !scrollRect->content) return;
    scrollRect->onCenterOnChild.Add(Bind(this, &ScrollRectDots::OnCenterOnChild));
    for (int i = 0; i < scrollRect->content->Object().ChildCount(); ++i) Instantiate(dotTemplate, Object());
}

void ScrollRectDots::OnDisable() {
    if (scrollRect) scrollRect->onCenterOnChild.RemoveOwnedBy(this);
    for (SceneObject* dot : Object().Children()) {
        if (dot) dot->Destroy();
    }
}
