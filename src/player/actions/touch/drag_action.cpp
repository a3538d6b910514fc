/*
 * Arms each target that has a mesh with a `DragAndDrop` and decides what its drags lead to. The
 * behaviour reports back through `DragStart`, `IsValidDropPosition` and `DragComplete`, and a drop
 * then ends in a glide or in "Abort" on the spot. The vectors filled by `Start` share one index
 * per target, and `StopPlaying` empties them and undoes the arming.
 */
#include "player/actions/touch/drag_action.h"

#include "player/actions/scene_tweens.h"
#include "player/actions/touch/drag_and_drop.h"
#include "player/components/mesh_component.h"
#include "player/player.h"
#include "player/render/render_order_manager.h"
#include "player/tree/node.h"
#include "player/tree/project.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {

void DragAction::Initialize() {
    BaseAction::Initialize();
    targetVector = data.Get<Vec3>("target_vector", {0, 0, 0});
    minDistance = data.GetFloat("min_distance", 1);
    // The area is looked up now, so it must be a node that is built already.
    const int areaId = data.GetInt("area_object_id", -1);
    Node* areaNode = areaId >= 0 && project ? project->FindNode(areaId) : nullptr;
    area = areaNode ? areaNode->tapZoneComponent : nullptr;
}

void DragAction::Start() {
    // Arming twice would append a second set of slots and raise the collider counts again, so a
    // new start takes effect only after a stop.
    if (targetNodes.empty() || armed) return;
    armed = true;
    for (const Ref<Node>& node : targetNodes) {
        startPosition.push_back(node ? node->Object().Position() : Vec3(0, 0, 0));
        startLocalPosition.push_back(node ? node->Object().LocalPosition() : Vec3(0, 0, 0));
    }
    for (size_t i = 0; i < targetNodes.size(); ++i) {
        Node* node = targetNodes[i];
        Components::MeshComponent* mesh = node ? node->meshComponent.Get() : nullptr;
        armedMeshes.emplace_back(mesh);
        if (!mesh) {
            // The empty slot keeps this vector in step with `targetNodes`, so that index i means
            // the same target everywhere.
            dragAndDrops.emplace_back();
            continue;
        }
        auto& behaviour = node->Object().AddComponent<DragAndDrop>();
        behaviour.index = static_cast<int>(i);
        behaviour.area = area;
        behaviour.startPosition = startPosition[i];
        behaviour.endPosition = targetVector;
        behaviour.node = node;
        behaviour.dragAction = this;
        behaviour.Arm();
        dragAndDrops.emplace_back(behaviour);
        mesh->SetColliderReferenceCount(mesh->ColliderReferenceCount() + 1);
    }
}

void DragAction::StopPlaying() {
    if (!armed) return;
    armed = false;
    for (size_t i = 0; i < targetNodes.size() && i < armedMeshes.size(); ++i) {
        Components::MeshComponent* mesh = armedMeshes[i];
        if (!mesh) continue;
        if (Node* node = targetNodes[i]) Tween::Stop(node->Object(), TAG);
        // The count goes back to the mesh remembered at the start, even if the node has another by
        // now.
        mesh->SetColliderReferenceCount(mesh->ColliderReferenceCount() - 1);
        if (DragAndDrop* behaviour = dragAndDrops[i]) behaviour->Destroy();
    }
    armedMeshes.clear();
    dragAndDrops.clear();
    startPosition.clear();
    startLocalPosition.clear();
}

void DragAction::DragStart(DragAndDrop&, Node& node) {
    Tween::Stop(node.Object());
    Tween::Stop(node);
    SetShiftOrder(node, DRAGGED_SHIFT_ORDER);
    InvokeRelations("Start");
}

bool DragAction::IsValidDropPosition(Vec3 position) const {
    if (!scene || scene->type != Scene::Type::Scene3D) position.z = targetVector.z;
    // The distance setting is a diameter: 3 accepts a drop up to 1.5 units from the target.
    return glm::distance(position, targetVector) <= minDistance * 0.5f;
}

void DragAction::DragComplete(DragAndDrop& dragAndDrop, Node& node, Vec3, Vec3 currentPosition) {
    if (IsValidDropPosition(currentPosition)) {
        // Only this node's behaviour goes, so the other targets stay draggable.
        dragAndDrop.Destroy();
        return Glide(node, targetVector, true, &DragAction::Complete);
    }
    if (area) return Aborted();
    const auto slot = static_cast<size_t>(dragAndDrop.index);
    // A local position puts the node back in its place relative to a parent that has moved
    // meanwhile; with no slot left, it glides to where it stands and "Abort" still fires.
    const Vec3 back = slot < startLocalPosition.size() ? startLocalPosition[slot] : node.Object().LocalPosition();
    Glide(node, back, false, &DragAction::Aborted);
}

void DragAction::Glide(Node& node, Vec3 position, bool world, void (DragAction::*arrived)()) {
    Ref<Node> glided = node;
    Tween::Base& glide =
        Tween::Move(node.Object(), time).SetLocal(!world).To(position).Ease(Tween::EaseType::easeOutQuad);
    // The callbacks must be attached before `StartInScene`, because a tween of no time ends inside
    // its start.
    glide.Tags({TAG}).OnFinal(Bind(this, [this, glided] {
        if (glided) SetShiftOrder(*glided, 0);
    }));
    glide.OnComplete(Bind(this, arrived));
    StartInScene(*this, glide);
}

void DragAction::SetShiftOrder(Node& node, int order) {
    std::vector<BaseBehaviour*> subtree = node.ChildrenEnumerator();
    subtree.insert(subtree.begin(), &node);
    // Without a player the new order is still stored on the meshes, only not passed on to a
    // manager.
    RenderOrderManager* manager = player ? player->renderOrderManager.Get() : nullptr;
    for (BaseBehaviour* element : subtree) {
        Components::MeshComponent* mesh = element->meshComponent;
        if (!mesh) continue;
        mesh->shiftSortingOrder = order;
        if (manager) manager->UpdatePosition(mesh);
    }
}

}  // namespace BookPlayer::Actions
