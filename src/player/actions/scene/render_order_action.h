#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Moves the meshes of its target nodes to the render order "value", to bring one thing in front of another, and
/// completes within its start. The meshes keep that order until something else changes it.
class RenderOrderAction final : public BaseAction {
public:
    void Initialize() override;
    void Start() override;

    int renderOrder = 0;
};

}  // namespace BookPlayer::Actions
