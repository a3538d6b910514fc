#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "player/actions/base_action.h"
#include "tween/base.h"

namespace BookPlayer::Actions {

/// Moves, turns or scales its target nodes to "target_vector" over its time, along its ease curve, once, for ever
/// ("loop") or there and back ("ping_pong"). While a run is under way a further start is ignored.
class TransformAction final : public BaseAction {
public:
    void Initialize() override;
    void StopPlaying() override;
    void Start() override;
    void ResetAction() override;

    /// The run's tweens, one slot per target node (empty for a node that has gone), made unstarted when there are
    /// none. Empty for an unknown "transform_type".
    std::vector<Tween::Handle>& SetupTweens();
    /// Puts every target node back to the value captured when the tweens were made.
    void ResetState();

    Vec3 targetVector{0, 0, 0};
    bool loop = false;
    bool pingPong = false;
    bool isLocal = true;
    bool isOffset = false;
    std::vector<Vec3> initialVector;
    std::string transformType;
    bool playing = false;
    Tween::EaseType easeType = Tween::EaseType::linear;
    std::vector<Tween::Handle> tweens;

private:
    Vec3 Capture(const Node& node) const;
    Tween::Base* MakeTween(Node& node, Vec3 end);
    void Repeat();
    void Arrived();
    void DropTweens();

    /// Counts runs, so that the end of a run does not touch the run that its relations began.
    int run = 0;
    bool haveTweens = false;
};

}  // namespace BookPlayer::Actions
