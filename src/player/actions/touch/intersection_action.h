#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Watches the "object" node's mesh touch the meshes of "objects": "Enter" when an overlap begins, "State" at every
/// physics step while it lasts and "Exit" when it ends. A ball passing through a basket, say.
class IntersectionAction final : public BaseAction {
public:
    /// Fires "Start", then registers a trigger pairing with every "objects" mesh.
    void Start() override;
    /// Removes the pairings.
    void StopPlaying() override;
};

}  // namespace BookPlayer::Actions
