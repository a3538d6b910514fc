#include "player/actions/motion/path_action.h"

#include <algorithm>
#include <optional>

#include "player/actions/motion/ease_names.h"
#include "player/actions/scene_tweens.h"
#include "player/components/motion/curve_path_component.h"
#include "player/player.h"
#include "player/render/render_order_manager.h"
#include "player/tree/node.h"
#include "player/tree/scene.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {
namespace {

/// The rotation that turns the up axis (0, 1, 0) to `heading`; none for a heading too short to have a direction.
std::optional<Quat> UpAlong(Vec3 heading) {
    const Vec3 to = Normalized(heading);
    if (to == Vec3()) return std::nullopt;
    const Vec3 up(0, 1, 0);
    const float cosine = glm::dot(up, to);
    // Straight down, every axis across is as good; the depth axis keeps the turn within the page.
    if (cosine < -0.9999f) return AngleAxis(180, {0, 0, 1});
    const Vec3 axis = glm::cross(up, to);
    return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

/// A point of the path in world space: its points are in the space of the path's node.
Vec3 WorldPoint(const Components::CurvePathComponent& curve, float distance) {
    return curve.Object().TransformPoint(curve.GetPointAt(distance));
}

}  // namespace

void PathAction::Initialize() {
    BaseAction::Initialize();
    loop = data.Get<bool>("loop", false);
    pingPong = data.Get<bool>("ping_pong", false);
    isLocal = data.Get<bool>("is_local", true);
    easeType = ReadActionEase(data);
}

void PathAction::Prepare() {
    BaseAction::Prepare();
    targetCurves.clear();
    totalLength = 0;
    for (const Ref<Node>& node : targetNodes) {
        if (!node || !node->curvePathComponent) continue;
        targetCurves.emplace_back(node->curvePathComponent);
        totalLength += node->curvePathComponent->LineLength();
    }
}

void PathAction::Start() {
    if (targetCurves.empty() || !targetNode || playing) return;
    playing = true;
    const int thisRun = ++run;
    BaseAction::Start();
    // What "Start" set going may have stopped this run, or begun another.
    if (!playing || run != thisRun) return;
    std::exchange(tween, nullptr).Stop();
    if (targetNode) initialVector = targetNode->LocalRotation();
    Tween::Base& progress = Tween::Make<Tween::Base>();
    progress.OnUpdate(Bind(this, [this, &progress] { OnTweenUpdate(progress.easevalue); }))
        .SetLoop(loop)
        .SetPingPong(pingPong)
        .Ease(easeType)
        .Time(time)
        .Tags({"path"});
    if (loop) {
        progress.OnRepeat(Bind(this, [this] {
            ResetState();
            InvokeRelations("Repeat");
        }));
    } else {
        progress.OnFinal(Bind(this, [this, thisRun] {
            if (run == thisRun) playing = false;
        }));
        progress.OnComplete(Bind(this, [this] {
            tween = nullptr;
            Complete();
        }));
    }
    if (pingPong) progress.OnReverse(Bind(this, [this] { InvokeRelations("Reverse"); }));
    // Kept before the start: a run of no time ends inside it.
    tween = progress;
    StartInScene(*this, progress);
}

void PathAction::OnTweenUpdate(float progress) {
    if (!targetNode) return;
    float distance = progress * totalLength;
    for (const Ref<Components::CurvePathComponent>& curve : targetCurves) {
        if (!curve) continue;
        if (curve->LineLength() < distance) {
            distance -= curve->LineLength();
            continue;
        }
        const Vec3 position = WorldPoint(*curve, distance);
        targetNode->Object().SetPosition(position);
        if (isLocal) Face(*curve, distance, position);
        if (player && player->renderOrderManager) player->renderOrderManager->UpdateHierarchy(targetNode);
        return;
    }
}

void PathAction::Face(const Components::CurvePathComponent& curve, float distance, Vec3 position) {
    const Vec3 heading = WorldPoint(curve, std::min(distance + LOOK_AHEAD, curve.LineLength())) - position;
    // At the very end of a path there is nothing ahead to face; the node keeps its last heading.
    if (Normalized(heading) == Vec3()) return;
    if (scene && scene->type == Scene::Type::Scene3D) {
        targetNode->Object().SetRotation(LookRotation(heading));
    } else if (const std::optional<Quat> turn = UpAlong(heading)) {
        targetNode->Object().SetRotation(*turn);
    }
}

void PathAction::ResetState() {
    if (targetNode) targetNode->SetLocalRotation(initialVector);
}

void PathAction::StopPlaying() {
    playing = false;
    std::exchange(tween, nullptr).Stop();
}

void PathAction::ResetAction() {
    BaseAction::ResetAction();
    playing = false;
}

}  // namespace BookPlayer::Actions
