/*
 * Walks a node tree depth first and has each mesh's virtual order adopted afresh; a child that is
 * no `Node` casts to null and ends that branch.
 */
#include "player/components/mesh_component.h"
#include "player/render/render_order_manager.h"
#include "player/tree/node.h"

namespace BookPlayer {

void RenderOrderManager::UpdateHierarchy(Node* node) {
    if (!node) return;
    if (node->meshComponent) UpdatePosition(node->meshComponent.Get());
    for (const Ref<BaseBehaviour>& child : node->children) UpdateHierarchy(dynamic_cast<Node*>(child.Get()));
}

}  // namespace BookPlayer
