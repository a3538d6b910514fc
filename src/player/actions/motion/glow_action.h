#pragma once

#include "engine/core/maths.h"
#include "player/actions/base_action.h"
#include "tween/base.h"

namespace BookPlayer::Actions {

/// Animates the glow of a node drawn by a glow mesh, to draw the child's eye to something tappable: "_Center",
/// "_Size", "_Pow" and "_Opacity" of the node's own materials go from their start to their end value over the action's
/// time, once, in a loop with a rest between rounds, or forth and back.
class GlowAction final : public BaseAction {
public:
    /// The fall-off exponent stays within these.
    static constexpr float MIN_POWER = 0.0001f, MAX_POWER = 1000;

    void Initialize() override;
    void StopPlaying() override;
    /// Fires "Start", then plays a round unless one is under way.
    void Start() override;
    void Pause() override;
    void Unpause() override;
    /// Plays the round that a loop of no time and no rest left for this frame.
    void Update() override;

    void Play();

    Tween::EaseType easeType = Tween::EaseType::linear;
    Vec2 size{0, 0}, center{0, 0}, power{0, 0}, opacity{0, 1};
    float interval = 0;
    bool loop = false;
    bool pingPong = false;
    Tween::Handle tween;

private:
    void Apply(float share) const;
    void RoundEnded();

    /// A looping glow of no time would otherwise run all its rounds inside one call, without end: it plays at most one
    /// round a frame.
    int64_t roundFrame = -1;
    bool roundPending = false;
    /// Counts the stops, so that a start can tell whether what its "Start" set going stopped it.
    int stops = 0;
};

}  // namespace BookPlayer::Actions
