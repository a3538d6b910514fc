/*
 * Runs one tween per target node on its position, rotation or scale, with one tween reporting for
 * the whole group. Start discards the tweens of any earlier run, has SetupTweens capture the
 * nodes' present values and build new ones, hooks the callbacks to the last tween and then starts
 * them all. `tweens`, `initialVector` and `targetNodes` are matched by index, so a missing node
 * keeps its slot. `playing` and `run` together tell a start whether it is still the current one
 * after its relations have fired.
 */
#include "player/actions/motion/transform_action.h"

#include "player/actions/motion/ease_names.h"
#include "player/actions/scene_tweens.h"
#include "player/player.h"
#include "player/render/render_order_manager.h"
#include "player/tree/node.h"
#include "player/tree/tween_rotate.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {
void TransformAction::Initialize() {
    BaseAction::Initialize();
    transformType = data.Get("transform_type", "");
    loop = data.Get<bool>("loop", false);
    pingPong = data.Get<bool>("ping_pong", false);
    isLocal = data.Get<bool>("is_local", true);
    isOffset = data.Get<bool>("is_offset", false);
    easeType = ReadActionEase(data);
    targetVector = data.Get<Vec3>("target_vector", {0, 0, 0});
    // The record gives angles in radians, while the tweens here work in degrees: about 1.5708
    // becomes 90.
    if (transformType == "rotation") targetVector = glm::degrees(targetVector);
}

std::vector<Tween::Handle>& TransformAction::SetupTweens() {
    // The flag, not the list, says whether setup was done, since an unknown type leaves the list
    // empty.
    if (haveTweens) return tweens;
    haveTweens = true;
    tweens.assign(targetNodes.size(), nullptr);
    if (transformType != "rotation" && transformType != "scale" && transformType != "position") {
        tweens.clear();
        return tweens;
    }
    initialVector.clear();
    for (const Ref<Node>& node : targetNodes) initialVector.push_back(node ? Capture(*node) : Vec3(0, 0, 0));
    for (size_t i = 0; i < targetNodes.size(); ++i) {
        Node* node = targetNodes[i];
        if (!node) continue;
        if (transformType == "scale") Tween::Finish(node->Object(), "tap-bounce");
        // An offset is added to the captured value, for scale as well: start (2, 0, 0) and target
        // (1, 0, 0) end at (3, 0, 0), but at (1, 0, 0) without the offset.
        const Vec3 end = isOffset ? targetVector + initialVector[i] : targetVector;
        Tween::Base* tween = MakeTween(*node, end);
        // The scene's tag comes with the start, for a run that the influence action drives by hand has none.
        tween->SetLoop(loop).SetPingPong(pingPong).Ease(easeType).Time(time).Tags({"transform"});
        tweens[i] = *tween;
    }
    return tweens;
}

Vec3 TransformAction::Capture(const Node& node) const {
    if (transformType == "rotation") return node.LocalRotation();
    if (transformType == "position") return node.Object().LocalPosition();
    return node.Object().LocalScale();
}

Tween::Base* TransformAction::MakeTween(Node& node, Vec3 end) {
    if (transformType == "rotation") {
        return &TweenRotate::Rotate(node, time).DisableAngleFixing().From(node.LocalRotation()).To(end);
    }
    if (transformType == "scale") return &Tween::Scale(node.Object(), time).To(end);
    Ref<Node> moved = node;
    // Moving a node can change what it should be drawn over, so each update of a move also
    // refreshes its place in the render order.
    return &Tween::Move(node.Object(), time).SetLocal(isLocal).To(end).OnUpdate(Bind(&node, [this, moved] {
        if (player && player->renderOrderManager) player->renderOrderManager->UpdateHierarchy(moved);
    }));
}

void TransformAction::Start() {
    if (targetNodes.empty() || playing) return;
    // Both are set before the relations fire. A start that loops back here is then ignored, and a
    // stop followed by a new start shows as a changed number: the outer call holds 4, finds 5 and
    // leaves.
    playing = true;
    const int thisRun = ++run;
    BaseAction::Start();
    // What "Start" set going may have stopped this run, or begun another.
    if (!playing || run != thisRun) return;
    // A run whose last tween was cut short by another mover may have left the others going.
    for (const Tween::Handle& tween : std::vector(tweens)) tween.Stop();
    // Without this SetupTweens would hand back the old tweens, with start values captured for an
    // earlier run.
    DropTweens();
    SetupTweens();
    Tween::Base* last = nullptr;
    for (const Tween::Handle& tween : tweens) {
        // All tweens share one duration, so the last filled slot can speak for the group: with
        // slots A, empty, B, empty it is B.
        if (tween) last = tween.operator->();
    }
    if (!last) return Complete();
    if (loop) {
        last->OnRepeat(Bind(this, &TransformAction::Repeat));
    } else {
        last->OnFinal(Bind(this, [this, thisRun] {
            if (run == thisRun) playing = false;
        }));
        last->OnComplete(Bind(this, &TransformAction::Arrived));
    }
    if (pingPong) last->OnReverse(Bind(this, [this] { InvokeRelations("Reverse"); }));
    // A copy: a run of no time ends, and drops the tweens, inside the start of the last one.
    for (const Tween::Handle& tween : std::vector(tweens)) {
        if (tween) StartInScene(*this, *tween.operator->());
    }
}

void TransformAction::Repeat() {
    // All nodes go back before "Repeat" fires, so its relations find them at their start values.
    ResetState();
    InvokeRelations("Repeat");
}

void TransformAction::Arrived() {
    // The other tweens are brought to their ends first, so that "Complete" does not fire with a
    // node still short of its target.
    for (const Tween::Handle& tween : std::vector(tweens)) tween.Finish();
    DropTweens();
    Complete();
}

void TransformAction::ResetState() {
    // The second bound covers a reset before any setup, when nothing has been captured and nothing
    // is put back.
    for (size_t i = 0; i < targetNodes.size() && i < initialVector.size(); ++i) {
        Node* node = targetNodes[i];
        if (!node) continue;
        if (transformType == "rotation") node->SetLocalRotation(initialVector[i]);
        if (transformType == "position") node->Object().SetLocalPosition(initialVector[i]);
        if (transformType == "scale") node->Object().SetLocalScale(initialVector[i]);
    }
}

void TransformAction::StopPlaying() {
    // Cleared first, so that a Start still busy firing its relations sees that it was stopped.
    playing = false;
    for (const Tween::Handle& tween : std::vector(tweens)) tween.Stop();
    DropTweens();
}

void TransformAction::DropTweens() {
    tweens.clear();
    haveTweens = false;
}

void TransformAction::ResetAction() {
    BaseAction::ResetAction();
    playing = false;
}

}  // namespace BookPlayer::Actions
