/*
 * Plays a flip-book by activating one child object at a time. Start fixes the frame range and
 * either shows one random frame or runs a tween whose value, rounded down, is the 1-based frame
 * number. When a pass ends, PassEnded settles on a resting frame or starts the next pass after the
 * interval.
 */
#include "store/screens/overlays/frame_animations.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "tween/tween.h"

namespace BookStore {
namespace {

constexpr std::string_view FRAME_ANIMATION_TAG = "FrameAnimation";

}  // namespace

void FrameAnimations::OnEnable() {
    if (!playOnStart) return;
    if (startDelay > 0) {
        Tween::Delay(startDelay, Bind(this, &FrameAnimations::Start)).Start(this);
    } else {
        Start();
    }
}

void FrameAnimations::OnDisable() {
    // Ends a start that is still delayed, which belongs to this component. The frame tween is
    // started without an owner, so Stop has to end it separately.
    Tween::Stop(this);
    Stop();
}

void FrameAnimations::FrameAnimation::SetCurrentFrame(int index) {
    if (frames.empty()) return;
    index = std::clamp(index, 0, Count() - 1);
    if (index == currentFrame) return;
    currentFrame = index;
    for (int i = 0; i < Count(); ++i) {
        if (frames[i]) frames[i]->SetActive(i == index);
    }
}

void FrameAnimations::FrameAnimation::Start() {
    animationTween.Stop();
    if (frames.empty()) return;
    fromFrame = std::clamp(fromFrame, 1, Count());
    toFrame = std::clamp(toFrame, 1, Count());
    if (Count() < 2) return;
    if (!isRandom) return Animate(0);
    SetCurrentFrame(Random::Int(FirstOfRange(), LastOfRange() + 1) - 1);
}

void FrameAnimations::FrameAnimation::Stop() {
    animationTween.Stop();
    // Comes after the tween's stop, whose OnStop handler may set a different resting frame.
    SetCurrentFrame(0);
}

void FrameAnimations::FrameAnimation::Animate(float wait) {
    const int first = FirstOfRange(), last = LastOfRange();
    SetCurrentFrame(first - 1);
    // Five frames at a delay of 0.1 take 0.4 seconds while the value runs from 1 to 6. The extra
    // unit gives frame 5 a stretch of its own.
    const float time = delay * static_cast<float>(std::abs(last - first));
    animationTween = Tween::Value(time, wait)
                         .From(static_cast<float>(first))
                         .To(static_cast<float>(last + 1))
                         .OnUpdate(Bind(this, &FrameAnimation::Step))
                         .SetPingPong(pingPong)
                         .Tags({FRAME_ANIMATION_TAG})
                         .OnComplete(Bind(this, &FrameAnimation::PassEnded))
                         .OnStop(Bind(this, [this] { SetCompleteFrame(0); }))
                         .Start();
}

void FrameAnimations::FrameAnimation::SetCompleteFrame(int /*lastFrame*/) {
    if (toFrame < 2) return SetCurrentFrame(0);
    // For the range 2 to 4 this rests on index 3, or on index 1 with ping-pong, where the pass
    // ends at its start.
    SetCurrentFrame((pingPong ? fromFrame : toFrame) - 1);
}

void FrameAnimations::FrameAnimation::Step(float f) {
    const int whole = static_cast<int>(std::floor(f));
    // The end value is skipped: with five frames, 6 would wrap to index 0 and flash the first
    // frame. Adding Count() keeps the remainder of a negative number in range.
    if (whole != LastOfRange() + 1) SetCurrentFrame(((whole - 1) % Count() + Count()) % Count());
}

void FrameAnimations::FrameAnimation::PassEnded() {
    if (!loop) {
        SetCompleteFrame(0);
        animationTween = nullptr;
        return;
    }
    SetCurrentFrame(fromFrame - 1);
    // With both at zero a pass would take no time and restart itself endlessly, so the loop ends
    // here.
    if (delay > 0 || interval > 0) return Animate(interval);
    Log::Error("Invalid timing for animate action");
}

}  // namespace BookStore
