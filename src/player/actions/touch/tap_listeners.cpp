/*
 * Shared click handling for actions that listen on several nodes: the caller owns the `armed`
 * flag, which keeps arming and disarming in balance.
 */
#include "player/actions/touch/tap_listeners.h"

#include "player/components/mesh_component.h"
#include "player/tree/node.h"

namespace BookPlayer::Actions {

void ArmTaps(const std::vector<Ref<Node>>& nodes, const TapListener& listener, bool& armed) {
    if (armed) return;
    for (const Ref<Node>& node : nodes) {
        // Nodes without a mesh are skipped, yet the whole set counts as armed afterwards.
        if (node && node->meshComponent) node->meshComponent->AddEvent(Ui::TriggerType::PointerClick, listener);
    }
    armed = true;
}

// Needs the same nodes and an equal listener as the arming call.
void DisarmTaps(const std::vector<Ref<Node>>& nodes, const TapListener& listener, bool& armed) {
    if (!armed) return;
    for (const Ref<Node>& node : nodes) {
        if (node && node->meshComponent) node->meshComponent->RemoveEvent(Ui::TriggerType::PointerClick, listener);
    }
    armed = false;
}

Node* TappedNode(const Ui::PointerEvent& event) {
    const SceneObject* pressed = event.pressHit.object.Get();
    // Null when nothing was pressed or the object carries no node.
    return pressed ? pressed->GetComponent<Node>() : nullptr;
}

}  // namespace BookPlayer::Actions
