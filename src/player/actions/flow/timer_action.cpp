/*
 * Waits on a delay tween whose handle lets a stop cancel it.
 */
#include "player/actions/flow/timer_action.h"

#include "player/actions/scene_tweens.h"
#include "tween/tween.h"

namespace BookPlayer::Actions {

void TimerAction::Start() {
    StopPlaying();
    BaseAction::Start();
    tween = StartInScene(*this, Tween::Delay(time, Bind(this, &TimerAction::Elapsed)));
}

void TimerAction::StopPlaying() {
    std::exchange(tween, nullptr).Stop();
}

void TimerAction::Elapsed() {
    // Cleared before completing, so that a restart fired by it keeps its new handle.
    tween = nullptr;
    Complete();
}

}  // namespace BookPlayer::Actions
