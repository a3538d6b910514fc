/*
 * Arms a node for spinning or tapping and passes the result on to the transform actions its
 * "Update" relations name. In spin mode an `InfluenceRotator` calls `UpdateSpinProgress` frame by
 * frame, and the linked tweens are scrubbed rather than left playing. In move mode a click
 * listener finds the tapped point, and `SetMovePosition` rewrites and restarts the transforms.
 * `StopPlaying` undoes either arming.
 */
#include "player/actions/touch/influence_action.h"

#include "player/actions/motion/transform_action.h"
#include "player/actions/touch/influence_rotator.h"
#include "player/components/mesh_component.h"
#include "player/tree/node.h"
#include "player/tree/project.h"

namespace BookPlayer::Actions {
namespace {

Components::MeshComponent* MeshOf(const Ref<Node>& node) {
    return node ? node->meshComponent.Get() : nullptr;
}

/// The turn that faces a walker toward a point on its left, and the one toward a point on its right.
constexpr float FACING_LEFT = 0, FACING_RIGHT = 180;

}  // namespace

void InfluenceAction::Initialize() {
    BaseAction::Initialize();
    if (data.Get("influence_type", "") == "move") type = Type::Move;
}

void InfluenceAction::Start() {
    // Stopping first keeps a repeated start from adding a second rotator, collider count or click
    // listener.
    StopPlaying();
    // `ArmSpin` and `ArmMove` dereference the mesh unchecked and rely on this return.
    if (!MeshOf(targetNode)) return;
    type == Type::Spin ? ArmSpin() : ArmMove();
}

void InfluenceAction::ArmSpin() {
    Components::MeshComponent& mesh = *MeshOf(targetNode);
    mesh.SetColliderReferenceCount(mesh.ColliderReferenceCount() + 1);
    auto& spinner = targetNode->Object().AddComponent<InfluenceRotator>();
    spinner.node = targetNode;
    spinner.action = this;
    spinner.friction = data.GetFloat("friction");
    spinner.sleepVelocity = data.GetFloat("sleep_velocity");
    spinner.maxVelocity = data.GetFloat("max_velocity");
    spinner.minVelocity = data.GetFloat("min_velocity");
    spinner.minForStop = data.GetFloat("min_for_stop");
    spinner.Arm();
    rotator = spinner;
    // A later spin start reuses the tweens; new ones would take their starting points from
    // wherever the last spin left the nodes.
    if (tweens) return;
    tweens.emplace();
    for (TransformAction* transform : LinkedTransforms()) {
        std::vector<Tween::Handle> made = transform->SetupTweens();
        // Starting captures where each node stands; stopping takes the tween out of the running set for scrubbing.
        for (const Tween::Handle& tween : made) {
            if (!tween) continue;
            tween->Start();
            tween.Stop();
        }
        tweens->push_back(std::move(made));
    }
}

void InfluenceAction::ArmMove() {
    if (!entry) entry = Bind(this, &InfluenceAction::TapEvent);
    MeshOf(targetNode)->AddEvent(Ui::TriggerType::PointerClick, *entry);
    entryAssigned = true;
    for (TransformAction* transform : LinkedTransforms()) transform->StopPlaying();
}

void InfluenceAction::TapEvent(const Ui::PointerEvent& event) {
    if (!targetNode) return;
    if (const std::optional<Vec3> point = InfluenceRotator::PointOnPlane(event, targetNode->Object())) {
        SetMovePosition(*point);
    }
}

void InfluenceAction::SetMovePosition(Vec3 position) {
    InvokeRelations("Start");
    // A "max_velocity" of 2 gives a tap 6 units away a time of 3; zero leaves the transform's own
    // time.
    const float maxVelocity = data.GetFloat("max_velocity");
    for (TransformAction* transform : LinkedTransforms()) {
        Node* walker = transform->targetNodes.empty() ? nullptr : transform->targetNodes.front().Get();
        if (!walker) continue;
        SceneObject& object = walker->Object();
        const Vec3 from = object.Position();
        const Vec3 euler = object.LocalEuler();
        // Only the turn about y changes: a walker at x 5 tapped at x 2 gets 0, while a tap at its
        // own x counts as one on the right and gives 180.
        object.SetLocalEuler({euler.x, position.x < from.x ? FACING_LEFT : FACING_RIGHT, euler.z});
        transform->StopPlaying();
        transform->targetVector = position;
        // The tapped point is in world space, so the transform must not read it as local.
        transform->isLocal = false;
        transform->initialVector.clear();
        // A walker goes at one speed, however far the tap.
        if (maxVelocity != 0) transform->time = glm::distance(position, from) / maxVelocity;
        transform->Start();
    }
}

void InfluenceAction::UpdateSpinProgress(float progress) {
    if (!tweens) return;
    for (const std::vector<Tween::Handle>& run : *tweens) {
        for (const Tween::Handle& tween : run) {
            if (tween) tween->SetProgress(progress);
        }
    }
}

void InfluenceAction::StopPlaying() {
    if (entryAssigned) {
        entryAssigned = false;
        if (Components::MeshComponent* mesh = MeshOf(targetNode); mesh && entry) {
            mesh->RemoveEvent(Ui::TriggerType::PointerClick, *entry);
        }
    }
    // Taking the rotator out of the field makes a second stop find nothing, so the collider count
    // drops once per arming.
    if (InfluenceRotator* spinner = std::exchange(rotator, nullptr)) {
        Components::MeshComponent* mesh = MeshOf(targetNode);
        if (mesh && type == Type::Spin) mesh->SetColliderReferenceCount(mesh->ColliderReferenceCount() - 1);
        spinner->Destroy();
    }
}

std::vector<TransformAction*> InfluenceAction::LinkedTransforms() const {
    std::vector<TransformAction*> linked;
    if (!relations || !project) return linked;
    for (const Relation& relation : *relations) {
        if (relation.exitPoint != "Update") continue;
        // The cast drops missing actions and those of other types; the list is rebuilt at each
        // call, so no raw pointer is kept between calls.
        if (auto* transform = dynamic_cast<TransformAction*>(project->FindAction(relation.actionId))) {
            linked.push_back(transform);
        }
    }
    return linked;
}

}  // namespace BookPlayer::Actions
