#include "player/components/motion/scroll_button_component.h"
#include "player/components/motion/scroll_component.h"
#include "player/components/text/ui_text_component.h"
#include "player/tree/node.h"

// Each layout may have a scroll bar among the box's children: a track with a handle on it, linked to the box by the
// handle's own reset, which also says what of it to hide (see `ScrollButtonComponent::Bar`).

namespace BookPlayer::Components {

void UITextComponent::MoveHandles(float d) {
    for (ScrollButtonComponent* handle : {scrollButton.Get(), expandedScrollButton.Get()}) {
        if (handle) handle->SetProgress(d);
    }
}

void UITextComponent::UpdateScrollVisibility() {
    for (ScrollButtonComponent* handle : {scrollButton.Get(), expandedScrollButton.Get()}) {
        if (!handle) continue;
        handle->Bar().SetActive(minValue != maxValue);
        Node* track = handle->scrollPanel ? handle->scrollPanel->node.Get() : nullptr;
        if (!track) continue;
        if (!track->visible) track->SetVisible(true);
        track->SetOpacity(1);
    }
}

}  // namespace BookPlayer::Components
