#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Components {
class VideoComponent;
}

namespace BookPlayer::Actions {

/// Plays the movie on its target node's mesh and completes when the movie ends. "Play" starts it as "Start" does;
/// "Pause" holds it, and a later start goes on from there.
class VideoAction final : public BaseAction {
public:
    void InvokeMethod(std::string_view name) override;
    void Start() override;
    void StopPlaying() override;
    void PauseVideo();

    Ref<Components::VideoComponent> video;
    /// Playing, and to complete when the movie ends.
    bool isActive = false;

private:
    void Ended();
};

}  // namespace BookPlayer::Actions
