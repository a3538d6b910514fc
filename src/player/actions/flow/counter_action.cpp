/*
 * Keeps a count that changes after "Start" fires but before "Complete", so what "Complete"
 * triggers reads the new value; it may go below 0.
 */
#include "player/actions/flow/counter_action.h"

namespace BookPlayer::Actions {

void CounterAction::InvokeMethod(std::string_view name) {
    BaseAction::InvokeMethod(name);
    if (name == "Reset") {
        value = 0;
        InvokeRelations("Reset");
    } else if (name == "Decrement") {
        --value;
        Complete();
    }
}

void CounterAction::Start() {
    BaseAction::Start();
    ++value;
    Complete();
}

void CounterAction::ResetAction() {
    // Unlike the "Reset" entry point, this fires nothing.
    value = 0;
    BaseAction::ResetAction();
}

}  // namespace BookPlayer::Actions
