/*
 * Connects a component with its ports: a start goes down to the entry ports among its direct
 * children, and an exit port completes the parent it sits in.
 */
#include "player/actions/flow/component_actions.h"

namespace BookPlayer::Actions {

void ComponentAction::Start() {
    BaseAction::Start();
    ForEachChild([](BaseAction& child) {
        if (dynamic_cast<ComponentInAction*>(&child)) child.InvokeRelations("Start");
    });
}

void ComponentAction::Stop() {
    BaseAction::Stop();
    StopAction(*this);
}

void ComponentAction::Complete() {
    // Halting comes first, so that actions started by the "Complete" relations keep running.
    if (data.Get<bool>("stop_on_complete")) StopAction(*this);
    BaseAction::Complete();
}

void ComponentAction::StopAction(BaseAction& action) {
    if (!action.actions) return;
    for (const Ref<BaseAction>& child : std::vector(*action.actions)) {
        if (!child) continue;
        child->StopPlaying();
        StopAction(*child);
    }
}

void ComponentOutAction::InvokeMethod(std::string_view name) {
    BaseAction::InvokeMethod(name);
    // The base ignores this word, so the port's own relations stay silent.
    if (name == "Complete") CompleteParent();
}

void ComponentOutAction::Start() {
    BaseAction::Start();
    CompleteParent();
}

void ComponentOutAction::CompleteParent() {
    if (parent) parent->Complete();
}

}  // namespace BookPlayer::Actions
