/*
 * Connects a drag handle to what it scrolls and turns pointer movement into progress. Reset climbs
 * the node tree to find the track and the target, and registers the handle with the target.
 * Dragging then sets the target's progress rather than the handle's position; a scroll window
 * answers by calling SetProgress here, which places the handle.
 */
#include "player/components/motion/scroll_button_component.h"

#include "player/components/motion/scroll_component.h"
#include "player/components/text/ui_text_component.h"
#include "player/tree/node.h"

namespace BookPlayer::Components {

void ScrollButtonComponent::Reset() {
    scrollPanel = parentScroll = nullptr;
    textComponent = nullptr;
    bool expanded = false;
    for (BaseBehaviour* ancestor = node ? node->parent.Get() : nullptr; ancestor; ancestor = ancestor->parent.Get()) {
        // The player and the project above the scenes have no record.
        if (ancestor->data) expanded = expanded || ancestor->data.Get("ui_text_expanded", false);
        if (auto* scroll = ancestor->Object().GetComponent<ScrollComponent>()) {
            if (scroll->type == ScrollComponent::Type::Scroll) {
                scroll->scrollButton = this;
                scroll->UpdateScrollVisibility();
                parentScroll = scroll;
                break;
            }
            if (scroll->type == ScrollComponent::Type::ScrollPanel) scrollPanel = scroll;
        }
        // The climb goes on after a text box, so each one on the way is linked and the topmost
        // stays in `textComponent`. A mark on the box itself counts as expanded too.
        if (auto* box = ancestor->Object().GetComponent<UITextComponent>()) {
            (expanded ? box->expandedScrollButton : box->scrollButton) = this;
            textComponent = box;
        }
    }
    if (textComponent) textComponent->UpdateScrollVisibility();
    if (node && node->meshComponent) node->meshComponent->SetColliderReferenceCount(1);
}

SceneObject& ScrollButtonComponent::Bar() {
    SceneObject* parent = Object().Parent();
    if (!parent || parent->GetComponent<UITextComponent>()) return Object();
    const ScrollComponent* scroll = parent->GetComponent<ScrollComponent>();
    return scroll && scroll->type == ScrollComponent::Type::Scroll ? Object() : *parent;
}

void ScrollButtonComponent::SetProgress(float value) {
    if (!scrollPanel) return;
    const float h = scrollPanel->height;
    // On a track 10 high, progress 0 is y = 5, 0.25 is 2.5 and 1 is -5. Clamping keeps the handle
    // on its track while the window overshoots.
    Object().SetLocalPosition({0, h / 2 - h * Clamp01(value), 0});
}

void ScrollButtonComponent::OnBeginDrag(const Ui::PointerEvent& event) {
    // Measured in the parent's space, which the handle's own movement does not shift.
    const std::optional<Vec3> at = PointerInParentSpace(event, Object(), node ? node->scene.Get() : nullptr);
    if (!at) return;
    pressPosition = *at;
    pressProgress = DrivenProgress();
    scrolling = true;
}

float ScrollButtonComponent::DrivenProgress() const {
    if (parentScroll) return parentScroll->progress;
    return textComponent ? textComponent->Progress() : 0;
}

void ScrollButtonComponent::OnDrag(const Ui::PointerEvent& event) {
    if (!scrolling || !scrollPanel || (!parentScroll && !textComponent)) return;
    const std::optional<Vec3> at = PointerInParentSpace(event, Object(), node ? node->scene.Get() : nullptr);
    // On a track 10 high, pressed at y = 2 with progress 0.3, a pointer at y = -1 gives 3 / 10 +
    // 0.3 = 0.6. A height of 0 would divide by zero.
    if (!at || scrollPanel->height == 0) return;
    // Down the track is further into the content.
    const float value = Clamp01(-(at->y - pressPosition.y) / scrollPanel->height + pressProgress);
    if (parentScroll) {
        parentScroll->SetProgress(value);
    } else {
        textComponent->SetProgress(value);
    }
}

void ScrollButtonComponent::OnEndDrag(const Ui::PointerEvent&) {
    scrolling = false;
}

}  // namespace BookPlayer::Components
