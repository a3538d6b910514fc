/*
 * Gives the mesh of each target node a fixed sorting order, then completes; with no targets it
 * fires its start but does not complete.
 */
#include "player/actions/scene/render_order_action.h"

#include "player/components/mesh_component.h"
#include "player/player.h"
#include "player/render/render_order_manager.h"
#include "player/tree/node.h"

namespace BookPlayer::Actions {

void RenderOrderAction::Initialize() {
    BaseAction::Initialize();
    renderOrder = data.GetInt("value");
}

void RenderOrderAction::Start() {
    BaseAction::Start();
    if (targetNodes.empty()) return;
    RenderOrderManager* manager = player ? player->renderOrderManager.Get() : nullptr;
    for (const Ref<Node>& node : targetNodes) {
        Components::MeshComponent* mesh = node ? node->meshComponent.Get() : nullptr;
        // Nodes that are gone or have no mesh are passed over without holding up completion.
        if (!mesh) continue;
        mesh->renderOrder = renderOrder;
        mesh->SetSortingOrder(renderOrder);
        mesh->SetRendererSortingOrder(renderOrder);
        // Comes after the new order is set, so the manager works from the current value.
        if (manager) manager->UpdatePosition(mesh);
    }
    Complete();
}

}  // namespace BookPlayer::Actions
