#pragma once

#include "engine/core/maths.h"
#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Tells in which direction its node has moved since the last check: "None", or "Right"/"Left" and then "Up"/"Down".
/// The first check after a stop only records where the node is.
class CheckDirectionAction final : public BaseAction {
public:
    void StopPlaying() override;
    void Start() override;

    Vec3 position{0, 0, 0};
    bool hasPosition = false;
};

}  // namespace BookPlayer::Actions
