/*
 * Shows the target's frames in one of three ways: a step per start, a random frame, or a tweened
 * pass. The first two complete within Start; a pass ends in Played, which completes or, when
 * looping, begins the next pass after the interval. fromFrame and toFrame count from 1 while Show
 * takes an index from 0, and a range of 1 to 1 stands for the whole animation.
 */
#include "player/actions/motion/animate_action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "player/actions/scene_tweens.h"
#include "player/components/motion/frame_animation_component.h"
#include "player/tree/node.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {

void AnimateAction::Initialize() {
    BaseAction::Initialize();
    interval = data.GetFloat("interval", 0.1f);
    fromFrame = std::max(1, data.GetInt("from", 1));
    toFrame = std::max(1, data.GetInt("to", 1));
    loop = data.Get<bool>("loop", false);
    pingPong = data.Get<bool>("pingpong", false);
    isRandom = data.Get<bool>("random", false);
    isSequence = data.Get<bool>("sequence", false);
}

void AnimateAction::Start() {
    StopPlaying();
    const int before = stops;
    BaseAction::Start();
    // A relation may have stopped or restarted this action; going on would play over that.
    if (stops != before) return;
    animation = targetNode ? targetNode->frameAnimationComponent : nullptr;
    if (!animation || animation->frames.empty()) return;
    const int count = Count();
    // The clamped values are kept: with 5 frames, a toFrame of 9 becomes 5.
    fromFrame = std::min(fromFrame, count);
    toFrame = std::min(toFrame, count);
    if (count == 1) return Complete();
    if (isSequence) {
        Step();
    } else if (isRandom) {
        ShowRandomFrame();
    } else {
        return Animate(0);
    }
    Complete();
}

void AnimateAction::Animate(float wait) {
    const int count = Count();
    const bool whole = fromFrame == 1 && toFrame == 1;
    // A looping range of one frame with hardly any wait is widened to all frames: 3 to 3 of 8
    // becomes 1 to 8.
    if (loop && wait < SHORT_WAIT && (whole ? count : toFrame) == fromFrame) {
        fromFrame = 1;
        toFrame = count;
    }
    const int start = fromFrame;
    const int end = fromFrame == 1 && toFrame == 1 ? count : toFrame;
    Show(start - 1);
    // The time counts per step between frames: 0.1 from 2 to 6 lasts 0.4 seconds. The value runs
    // on to 7, so that frame 6 gets its share of the pass.
    Tween::TweenValue& tween = Tween::Value(time * static_cast<float>(std::abs(end - start)), wait);
    tween.From(static_cast<float>(start))
        .To(static_cast<float>(end + 1))
        .OnUpdate(Bind(this,
                       [this, end, count](float value) {
                           // The value reaches one past the end only as the pass ends; that frame does not exist.
                           const int frame = ToInt(std::floor(value));
                           if (frame != end + 1) Show(((frame - 1) % count + count) % count);
                       }))
        .SetPingPong(pingPong)
        .OnComplete(Bind(this, [this, start] { Played(start); }))
        .OnStop(Bind(this, [this] { Show(CompletionFrame()); }));
    // Kept before the start: a pass of no time ends inside it, and its end may begin the next pass.
    animationTween = tween;
    StartInScene(*this, tween);
}

void AnimateAction::Played(int start) {
    // Cleared first, so that the next pass or a restart can store its own handle.
    animationTween = nullptr;
    if (!loop) {
        Show(CompletionFrame());
        return Complete();
    }
    Show(start - 1);
    if (time > 0 || interval > 0) return Animate(interval);
    // Another pass of no time after no wait would end within its own start, for ever.
    Log::Error("Invalid timing for animate action");
}

void AnimateAction::ShowRandomFrame() {
    if (fromFrame == 1 && toFrame == 1) return Show(Random::Int(0, Count()));
    // The upper bound is treated as exclusive, hence the added one: 4 to 2 draws 2, 3 or 4, which
    // become the indexes 1 to 3.
    const auto [low, high] = std::minmax(fromFrame, toFrame);
    Show(Random::Int(low, high + 1) - 1);
}

void AnimateAction::Step() {
    if (fromFrame == 1 && toFrame == 1) toFrame = Count();
    const auto [low, high] = std::minmax(fromFrame - 1, toFrame - 1);
    const int current = animation->CurrentFrame();
    if (current < low || current > high) return Show(fromFrame - 1);
    if (low == high) return;
    // A sequence that turns round takes its step the other way; it turns at most once per step.
    for (int turn = 0; turn < 2; ++turn) {
        const bool upward = (fromFrame < toFrame) != reversed;
        if (upward && current < high) return Show(current + 1);
        if (!upward && current > low) return Show(current - 1);
        if (loop && pingPong) {
            reversed = !reversed;
        } else if (loop) {
            return Show(fromFrame - 1);
        } else if (pingPong && !reversed) {
            // Without a loop the direction turns just once, and reversed stays set until
            // ResetAction clears it.
            reversed = true;
        } else {
            return;
        }
    }
}

int AnimateAction::CompletionFrame() const {
    // A toFrame of 1, the whole range included, ends on index 0. For 2 to 5, a plain pass ends on
    // index 4 and a ping-pong one on index 1.
    if (toFrame < 2) return 0;
    return pingPong ? fromFrame - 1 : toFrame - 1;
}

void AnimateAction::Show(int index) const {
    if (animation) animation->SetCurrentFrame(index);
}

int AnimateAction::Count() const {
    // One without an animation, so that the remainder taken in Animate never divides by zero on
    // that account.
    return animation ? animation->TotalFrames() : 1;
}

void AnimateAction::StopPlaying() {
    // Counted even when no pass runs, since Start compares the count to notice a stop made by its
    // relations.
    ++stops;
    std::exchange(animationTween, nullptr).Stop();
}

void AnimateAction::Stop() {
    BaseAction::Stop();
    // Follows the base stop, so that frame 0 stays whatever a stopped pass showed. Going through
    // targetNode, it works before a first start has set animation.
    if (targetNode && targetNode->frameAnimationComponent) targetNode->frameAnimationComponent->SetCurrentFrame(0);
}

void AnimateAction::ResetAction() {
    BaseAction::ResetAction();
    reversed = false;
}

}  // namespace BookPlayer::Actions
