#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Components {
class ParticlesComponent;
}

namespace BookPlayer::Actions {

/// Runs the particle effect of its target node for its time and then completes; with no time it emits until it is
/// stopped. "Pause" ends the emission. An effect that starts with its page is already in full flow when it shows.
class ParticlesAction final : public BaseAction {
public:
    void Awake() override;
    void InvokeMethod(std::string_view name) override;
    void Start() override;
    void StopPlaying() override;
    void Pause() override;
    void Unpause() override;

private:
    Components::ParticlesComponent* Particles() const;
};

}  // namespace BookPlayer::Actions
