#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Chooses which scenes of the book are pages: the scenes its "objects" list, besides those shown by rating.
class ScenarioAction final : public BaseAction {
public:
    void Start() override;
};

/// Passes straight through: "Start", then "Complete".
class TunnelAction final : public BaseAction {
public:
    void Start() override;
};

/// On "In", fires "Start" and asks the dispatcher that its "dispatcher" names to relay the signal.
class SenderAction final : public BaseAction {
public:
    void In() override;
};

/// Relays a sender's signal to its "Out" relations, while it is armed: from its start, or from the scene's wake-up
/// when it starts by itself, until it is stopped or reset.
class DispatcherAction final : public BaseAction {
public:
    void Awake() override;
    void Start() override;
    void StopPlaying() override;
    void Dispatch();

    bool active = false;
};

}  // namespace BookPlayer::Actions
