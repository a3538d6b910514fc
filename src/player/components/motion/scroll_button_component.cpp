#include "player/components/motion/scroll_button_component.h"

#include "player/components/motion/scroll_component.h"
#include "player/tree/node.h"

namespace BookPlayer::Components {

void ScrollButtonComponent::Reset() {
    scrollPanel = parentScroll = nullptr;
    for (BaseBehaviour* ancestor = node ? node->parent.Get() : nullptr; ancestor; ancestor = ancestor->parent.Get()) {
        auto* scroll = ancestor->Object().GetComponent<ScrollComponent>();
        if (!scroll) continue;
        if (scroll->type == ScrollComponent::Type::Scroll) {
            scroll->scrollButton = this;
            scroll->UpdateScrollVisibility();
            parentScroll = scroll;
            break;
        }
        if (scroll->type == ScrollComponent::Type::ScrollPanel) scrollPanel = scroll;
    }
    if (node && node->meshComponent) node->meshComponent->SetColliderReferenceCount(1);
}

void ScrollButtonComponent::SetProgress(float value) {
    if (!scrollPanel) return;
    const float h = scrollPanel->height;
    Object().SetLocalPosition({0, h / 2 - h * Clamp01(value), 0});
}

void ScrollButtonComponent::OnBeginDrag(const Ui::PointerEvent& event) {
    const std::optional<Vec3> at = PointerInParentSpace(event, Object(), node ? node->scene.Get() : nullptr);
    if (!at) return;
    pressPosition = *at;
    pressProgress = parentScroll ? parentScroll->progress : 0;
    scrolling = true;
}

void ScrollButtonComponent::OnDrag(const Ui::PointerEvent& event) {
    if (!scrolling || !scrollPanel || !parentScroll) return;
    const std::optional<Vec3> at = PointerInParentSpace(event, Object(), node ? node->scene.Get() : nullptr);
    if (!at || scrollPanel->height == 0) return;
    // Down the track is further into the content.
    parentScroll->SetProgress(Clamp01(-(at->y - pressPosition.y) / scrollPanel->height + pressProgress));
}

void ScrollButtonComponent::OnEndDrag(const Ui::PointerEvent&) {
    scrolling = false;
}

}  // namespace BookPlayer::Components
