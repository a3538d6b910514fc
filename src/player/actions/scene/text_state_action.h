#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Components {
class UITextComponent;
}

namespace BookPlayer::Actions {

/// Relays the text box of its target node into the graph from its start to its stop: "Collapsed" and "Expanded" as
/// the box switches, "Complete" when the switch's animation ends.
class UITextStateAction final : public BaseAction {
public:
    /// Listens to the box, once however often it is started, then fires "Start".
    void Start() override;
    void StopPlaying() override;

    void OnCollapse() { InvokeRelations("Collapsed"); }
    void OnExpand() { InvokeRelations("Expanded"); }
    /// Fires "Complete" and tells the completion listeners, and goes on listening.
    void OnComplete() { InvokeRelations("Complete"); }

private:
    Components::UITextComponent* TextBox() const;
};

}  // namespace BookPlayer::Actions
