#pragma once

#include "player/actions/base_action.h"
#include "tween/base.h"

namespace BookPlayer::Components {
class FrameAnimationComponent;
}

namespace BookPlayer::Actions {

/// Drives the frame animation of its target node: plays a range of frames once, in a loop or there and back, shows
/// one random frame, or ("sequence") moves one frame on at each start. Frame numbers start at 1; "from" 1 with "to" 1
/// means the whole animation.
class AnimateAction final : public BaseAction {
public:
    /// Below this wait between loop cycles, a looping range of one frame widens to the whole animation.
    static constexpr float SHORT_WAIT = 0.1f;

    void Initialize() override;
    void StopPlaying() override;
    void Start() override;
    /// The base stop, which shows the completion frame, then the first frame.
    void Stop() override;
    void ResetAction() override;

    float interval = 0.1f;
    bool loop = false;
    bool pingPong = false;
    bool isRandom = false;
    bool isSequence = false;
    /// The direction of a ping-pong step sequence: true while it runs back.
    bool reversed = false;
    /// Working values: a start clamps them to the frames there are, and the whole-animation forms rewrite them.
    int fromFrame = 1;
    int toFrame = 1;
    Ref<Components::FrameAnimationComponent> animation;
    Tween::Handle animationTween;

private:
    /// Plays the range once after `wait` seconds.
    void Animate(float wait);
    void Played(int start);
    void ShowRandomFrame();
    void Step();
    /// Where a playback comes to rest: the first frame after a whole animation, else the range's end it ends on.
    int CompletionFrame() const;
    void Show(int index) const;
    int Count() const;

    /// Counts the stops, so that a start can tell whether what its "Start" set going stopped it.
    int stops = 0;
};

}  // namespace BookPlayer::Actions
