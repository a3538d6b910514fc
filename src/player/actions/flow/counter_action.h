#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Counts its starts: each start fires "Start", counts one up and completes. "Decrement" counts down and completes;
/// "Reset" goes back to 0 and fires "Reset".
class CounterAction final : public BaseAction {
public:
    void InvokeMethod(std::string_view name) override;
    void Start() override;
    void ResetAction() override;

    int Value() const { return value; }

private:
    int value = 0;
};

}  // namespace BookPlayer::Actions
