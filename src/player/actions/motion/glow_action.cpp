/*
 * Animates the glow of a mesh in rounds: each round is a tween from 0 to 1 whose share Apply turns
 * into four material values. When a round ends, RoundEnded completes the action, waits for the
 * interval or begins the next round. `tween` holds the round or the wait, whichever is under way,
 * so stopping and pausing work on both.
 */
#include "player/actions/motion/glow_action.h"

#include "engine/core/frame.h"
#include "player/actions/motion/ease_names.h"
#include "player/actions/scene_tweens.h"
#include "player/components/mesh_component.h"
#include "player/tree/node.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {
namespace {

const PropertyId CENTER("_Center"), SIZE("_Size"), POW("_Pow"), OPACITY("_Opacity");

// Share 0 gives x and 1 gives y; the pair (2, 6) at 0.25 gives 3.
float Between(Vec2 pair, float share) {
    return pair.x + share * (pair.y - pair.x);
}

// Null for a missing node, a missing mesh or a mesh of another kind, which Play and Apply take as
// nothing to do.
Components::GlowMeshComponent* GlowOf(const Ref<Node>& node) {
    return node ? dynamic_cast<Components::GlowMeshComponent*>(node->meshComponent.Get()) : nullptr;
}

}  // namespace

void GlowAction::Initialize() {
    BaseAction::Initialize();
    easeType = ReadActionEase(data);
    center = data.Get<Vec2>("center", center);
    size = data.Get<Vec2>("size", size);
    power = data.Get<Vec2>("power", power);
    opacity = data.Get<Vec2>("opacity", opacity);
    interval = data.GetFloat("interval");
    loop = data.Get<bool>("loop", false);
    pingPong = data.Get<bool>("ping_pong", false);
    power = glm::clamp(power, Vec2(MIN_POWER), Vec2(MAX_POWER));
}

void GlowAction::StopPlaying() {
    ++stops;
    // Otherwise a round put off to the next Update would still begin after the stop.
    roundPending = false;
    tween.Stop();
    tween = nullptr;
}

void GlowAction::Start() {
    const int before = stops;
    BaseAction::Start();
    // The base start can set off other actions that stop this one; the changed count then keeps
    // the round from starting.
    if (stops == before) Play();
}

void GlowAction::Pause() {
    BaseAction::Pause();
    tween.Pause();
}

void GlowAction::Unpause() {
    BaseAction::Unpause();
    tween.Unpause();
}

void GlowAction::Update() {
    if (!roundPending) return;
    roundPending = false;
    Play();
}

void GlowAction::Play() {
    if (!GlowOf(targetNode)) return;
    // Starting again during a round or the wait between rounds leaves it running, while a paused
    // one is dropped for a new round.
    if (tween.Running() && !tween->paused) return;
    tween.Stop();
    roundFrame = Time::FrameCount();
    Tween::TweenValue& round = Tween::Value(time).From(0).To(1);
    round.OnUpdate(Bind(this, &GlowAction::Apply)).SetPingPong(pingPong).Ease(easeType).Target(targetNode);
    round.OnComplete(Bind(this, &GlowAction::RoundEnded));
    // Stored before the start, so that a round ending at once can clear the handle without it
    // being set again.
    tween = round;
    StartInScene(*this, round);
}

void GlowAction::Apply(float share) const {
    Components::GlowMeshComponent* glow = GlowOf(targetNode);
    if (!glow) return;
    // A share of 1.1 counts as 1, which keeps each value between the two ends of its pair.
    share = Clamp01(share);
    for (const MaterialPtr& material : glow->MaterialsClone()) {
        material->SetFloat(CENTER, Between(center, share));
        material->SetFloat(SIZE, Between(size, share));
        material->SetFloat(POW, Between(power, share));
        material->SetFloat(OPACITY, Between(opacity, share));
    }
}

void GlowAction::RoundEnded() {
    if (!loop) {
        // Cleared before Complete, because that may lead to a new start whose handle must survive.
        tween = nullptr;
        Complete();
        return;
    }
    if (interval > 0) {
        tween = StartInScene(*this, Tween::Delay(interval, Bind(this, &GlowAction::Play)));
        return;
    }
    tween = nullptr;
    // A round that began in this same frame, as with a time of 0, hands the next one to Update.
    // Calling Play here could nest rounds without end within one frame.
    if (roundFrame == Time::FrameCount()) {
        roundPending = true;
        return;
    }
    Play();
}

}  // namespace BookPlayer::Actions
