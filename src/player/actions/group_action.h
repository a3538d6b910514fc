#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Holds actions together. Its one difference: when it auto-starts, so do its children.
class GroupAction final : public BaseAction {
public:
    void AutoStart() override;
};

}  // namespace BookPlayer::Actions
