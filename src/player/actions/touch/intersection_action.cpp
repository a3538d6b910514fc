/*
 * Turns mesh overlaps into graph events. Starting pairs the target node's mesh with the mesh of
 * each other listed node, and the trigger callbacks fire the matching relations until stopping
 * removes the pairs. Both ends apply the same guard, so a start that registered nothing has
 * nothing to undo.
 */
#include "player/actions/touch/intersection_action.h"

#include "player/components/mesh_component.h"
#include "player/tree/node.h"

namespace BookPlayer::Actions {
namespace {

Components::MeshComponent* MeshOf(const Ref<Node>& node) {
    return node ? node->meshComponent.Get() : nullptr;
}

}  // namespace

void IntersectionAction::Start() {
    BaseAction::Start();
    Components::MeshComponent* mover = MeshOf(targetNode);
    if (!mover || !targetObjectIds) return;
    for (const Ref<Node>& other : targetNodes) {
        Components::MeshComponent* mesh = MeshOf(other);
        // A listed node without a mesh is passed over, and the rest are still watched.
        if (!mesh) continue;
        mover->AddTrigger(mesh, Bind(this, [this] { InvokeRelations("Enter"); }),
                          Bind(this, [this] { InvokeRelations("Exit"); }),
                          Bind(this, [this] { InvokeRelations("State"); }));
    }
}

void IntersectionAction::StopPlaying() {
    Components::MeshComponent* mover = MeshOf(targetNode);
    if (!mover || !targetObjectIds) return;
    for (const Ref<Node>& other : targetNodes) mover->RemoveTrigger(MeshOf(other));
}

}  // namespace BookPlayer::Actions
