/*
 * Adds the action's handlers to the events of its target's text box on start and takes them off,
 * by owner, on stop; the box is looked up afresh each time.
 */
#include "player/actions/scene/text_state_action.h"

#include "player/components/text/ui_text_component.h"
#include "player/tree/node.h"

namespace BookPlayer::Actions {

Components::UITextComponent* UITextStateAction::TextBox() const {
    return targetNode ? targetNode->Object().GetComponent<Components::UITextComponent>() : nullptr;
}

void UITextStateAction::Start() {
    if (Components::UITextComponent* box = TextBox()) {
        // A second start must not make each of the box's events fire the relations twice.
        StopPlaying();
        box->onCollapse.Add(Bind(this, &UITextStateAction::OnCollapse));
        box->onExpand.Add(Bind(this, &UITextStateAction::OnExpand));
        box->onCompleteAnimation.Add(Bind(this, &UITextStateAction::OnComplete));
    }
    // The handlers are in place before "Start" fires, so a relation that switches the box at once
    // is already heard.
    BaseAction::Start();
}

void UITextStateAction::StopPlaying() {
    if (Components::UITextComponent* box = TextBox()) {
        box->onCollapse.RemoveOwnedBy(this);
        box->onExpand.RemoveOwnedBy(this);
        box->onCompleteAnimation.RemoveOwnedBy(this);
    }
}

}  // namespace BookPlayer::Actions
