#pragma once

#include "player/actions/base_action.h"
#include "tween/base.h"

namespace BookPlayer::Actions {

/// Fades the volume of the audio action "action" to "volume" over its time, and completes when the fade ends.
class VolumeAction final : public BaseAction {
public:
    void Initialize() override;
    void Start() override;
    void StopPlaying() override;

    int soundActionId = -1;
    float volume = 1;
    Tween::Handle tween;

private:
    /// Counts the stops, so that a start can tell whether what its "Start" set going stopped it.
    int stops = 0;
};

}  // namespace BookPlayer::Actions
