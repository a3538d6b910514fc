/*
 * Lays down, fades and raises the objects of a 3D page through tweens that run on after the calls
 * return. VisibleNodes walks the scene into groups sorted by drawing order, and each step gathers
 * that list afresh. PrepareRevealing sets the lying, transparent pose that RevealObjects animates
 * away from, so it has to run first. With no groups, or a scene that is not 3D, RevealObjects and
 * ConcealObjects run their callback at once.
 */
#include <algorithm>

#include "player/components/mesh_component.h"
#include "player/transitions/scene_switch.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"
#include "player/tree/tween_rotate.h"
#include "tween/tween.h"

// The objects standing on a 3D page lie down (-90 degrees about x, as authored) and fade before the page turns, and
// stand up again, one after another, once the new page lies open.

namespace BookPlayer {

namespace {

constexpr float LYING_ANGLE = -90;
constexpr float FADE_TIME = 0.1f, TURN_TIME = 0.2f, SQUASH_TIME = 0.15f;
/// How long after the last group starts a reveal or conceal is over.
constexpr float LAST_GROUP_TIME = 0.25f;
constexpr Vec3 SQUASH{0.85f, 1.15f, 1};

// Read from the data because the node itself may be lying down when this is asked.
Vec3 AuthoredRotation(const Node& node) {
    return node.data.Get<Vec3>("rotation", Vec3());
}

Vec3 AuthoredScale(const Node& node) {
    return node.data.Get<Vec3>("scale", Vec3(1));
}

void ShowGroup(const SceneSwitch::VisibleNode& group, float opacity) {
    for (const Ref<Node>& child : group.children) {
        if (child && child->meshComponent) child->meshComponent->UpdateVisibility(true, opacity);
    }
    if (group.node && group.node->meshComponent) group.node->meshComponent->UpdateVisibility(true, opacity);
}

// The tween holds its own copy of the group, because the lists built by RevealObjects and
// ConcealObjects are gone while it still runs.
void FadeGroup(const SceneSwitch::VisibleNode& group, float from, float to, float delay) {
    Tween::Value(FADE_TIME, delay)
        .From(from)
        .To(to)
        .OnUpdate(Unowned([group](float opacity) { ShowGroup(group, opacity); }))
        .Start();
}

// Swings to the squashed scale and back: an authored scale of 2 goes to 1.7 in x and 2.3 in y,
// then returns.
void Squash(Node& node, float delay) {
    Tween::Scale(node.Object(), SQUASH_TIME, delay).To(AuthoredScale(node) * SQUASH).Local().PingPong().Start();
}

/// Collects the groups under `element`: a visible mesh node and the mesh nodes below it form one.
void Collect(const BaseBehaviour& element, std::vector<Ref<Node>>* collecting,
             std::vector<SceneSwitch::VisibleNode>& groups) {
    for (const Ref<BaseBehaviour>& child : element.children) {
        auto* node = dynamic_cast<Node*>(child.Get());
        // A hidden or fully transparent node takes its whole subtree out, even children that are
        // visible themselves.
        if (!node || !node->Visible() || node->Opacity() == 0) continue;
        if (!node->meshComponent) {
            Collect(*node, collecting, groups);
        } else if (collecting) {
            collecting->emplace_back(node);
            Collect(*node, collecting, groups);
        } else {
            std::vector<Ref<Node>> members;
            Collect(*node, &members, groups);
            float depth = node->Object().Position().z;
            if (node->meshComponent->IsEmpty() && !members.empty()) {
                // An empty mesh is placed by the mean of its members: z values of 2 and 4 give 3.
                depth = 0;
                for (const Ref<Node>& member : members) depth += member->Object().Position().z;
                depth /= static_cast<float>(members.size());
            }
            // Sorting order 5 at z 3 gives 50 - 3 = 47. One step of sorting order outweighs a z
            // difference below 10, and at equal sorting order the larger z comes first.
            const float order = static_cast<float>(node->meshComponent->RendererSortingOrder()) * 10 - depth;
            groups.push_back({node, order, std::move(members)});
        }
    }
}

}  // namespace

std::vector<SceneSwitch::VisibleNode> SceneSwitch::VisibleNodes(Scene& scene) const {
    std::vector<VisibleNode> groups;
    Collect(scene, nullptr, groups);
    std::ranges::sort(groups, {}, &VisibleNode::order);
    return groups;
}

void SceneSwitch::PrepareRevealing(Scene& scene) {
    if (scene.type != Scene::Type::Scene3D) return;
    for (const VisibleNode& group : VisibleNodes(scene)) {
        Vec3 rotation = group.node->LocalRotation();
        rotation.x = LYING_ANGLE;
        group.node->SetLocalRotation(rotation);
        ShowGroup(group, 0);
    }
}

void SceneSwitch::RevealObjects(Scene& scene, Callback<> onComplete) {
    const std::vector<VisibleNode> groups =
        scene.type == Scene::Type::Scene3D ? VisibleNodes(scene) : std::vector<VisibleNode>();
    if (groups.empty()) return onComplete();
    const float step = 1.0f / static_cast<float>(groups.size());
    float delay = 0;
    for (const VisibleNode& group : groups) {
        RevealObject(group, delay);
        delay += step;
    }
    // The loop leaves `delay` one step past the last start, so a step comes off: four groups start
    // at 0, 0.25, 0.5 and 0.75 s, and the callback runs at 1 s.
    Tween::Delay(delay + LAST_GROUP_TIME - step, std::move(onComplete)).Start();
}

void SceneSwitch::ConcealObjects(Scene& scene, Callback<> onComplete) {
    const std::vector<VisibleNode> groups =
        scene.type == Scene::Type::Scene3D ? VisibleNodes(scene) : std::vector<VisibleNode>();
    if (groups.empty()) return onComplete();
    // The cap shortens the wait on a page with few groups: two give a step of 0.25 and a `start`
    // of 0.5, so they lie down at 0.25 and 0 s and the callback runs at 0.75 s.
    const float step = std::min(1.0f / static_cast<float>(groups.size()), LAST_GROUP_TIME);
    const float start = static_cast<float>(groups.size()) * step;
    float delay = start;
    for (const VisibleNode& group : groups) {
        // Counting down makes the last group in order go first; the clamp keeps rounding from
        // producing a negative delay.
        if (delay > 0) delay = std::max(delay - step, 0.0f);
        ConcealObject(group, delay);
    }
    Tween::Delay(start + LAST_GROUP_TIME, std::move(onComplete)).Start();
}

void SceneSwitch::RevealObject(const VisibleNode& group, float delay) {
    Node& node = *group.node;
    FadeGroup(group, 0, 1, delay);
    TweenRotate::Rotate(node, TURN_TIME, delay).To(AuthoredRotation(node)).Local().Start();
    Squash(node, delay);
}

void SceneSwitch::ConcealObject(const VisibleNode& group, float delay) {
    Node& node = *group.node;
    FadeGroup(group, node.Opacity(), 0, delay + FADE_TIME);
    TweenRotate::Rotate(node, TURN_TIME, delay).ToX(LYING_ANGLE).Local().Start();
    Squash(node, delay);
}

}  // namespace BookPlayer
