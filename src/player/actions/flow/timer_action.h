#pragma once

#include "player/actions/base_action.h"
#include "tween/base.h"

namespace BookPlayer::Actions {

/// Completes `time` seconds after it starts. Starting it again begins the wait anew.
class TimerAction final : public BaseAction {
public:
    void Start() override;
    void StopPlaying() override;

private:
    void Elapsed();

    Tween::Handle tween;
};

}  // namespace BookPlayer::Actions
