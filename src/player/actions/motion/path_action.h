#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "player/actions/base_action.h"
#include "tween/base.h"

namespace BookPlayer::Components {
class CurvePathComponent;
}

namespace BookPlayer::Actions {

/// Moves its target node along the curve paths of its "objects" nodes, one after the other as one route, over its
/// time along its ease curve: once, for ever ("loop") or there and back ("ping_pong"). With "is_local" the node turns
/// to face along the route. While a run is under way a further start is ignored.
class PathAction final : public BaseAction {
public:
    /// How far ahead along a path the node looks to find its heading.
    static constexpr float LOOK_AHEAD = 0.1f;

    void Initialize() override;
    void Prepare() override;
    void Start() override;
    void StopPlaying() override;
    void ResetAction() override;

    /// Puts the node where the route is at that eased progress, 0 to 1; beyond the route it stays.
    void OnTweenUpdate(float progress);
    /// Gives the node back the rotation it had when the run began.
    void ResetState();

    bool loop = false;
    bool pingPong = false;
    bool isLocal = true;
    Vec3 initialVector{0, 0, 0};
    std::vector<Ref<Components::CurvePathComponent>> targetCurves;
    bool playing = false;
    Tween::EaseType easeType = Tween::EaseType::linear;
    Tween::Handle tween;
    float totalLength = 0;

private:
    void Face(const Components::CurvePathComponent& curve, float distance, Vec3 position);

    /// Counts runs, so that the end of a run does not touch the run that its relations began.
    int run = 0;
};

}  // namespace BookPlayer::Actions
