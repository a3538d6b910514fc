#pragma once

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// A sub-graph of actions with entry and exit ports. Starting it fires the "Start" relations of its entry ports;
/// reaching an exit port completes it.
class ComponentAction final : public BaseAction {
public:
    void Start() override;
    void Stop() override;
    /// With "stop_on_complete", first halts the whole sub-graph.
    void Complete() override;
    /// Halts every descendant of `action`, depth first, firing nothing.
    void StopAction(BaseAction& action);
};

/// An entry port of a component: its "Start" relations lead into the sub-graph.
class ComponentInAction final : public BaseAction {};

/// An exit port of a component: "Start" fires its own relations and completes the component; "Complete" only
/// completes it.
class ComponentOutAction final : public BaseAction {
public:
    void InvokeMethod(std::string_view name) override;
    void Start() override;

private:
    void CompleteParent();
};

}  // namespace BookPlayer::Actions
