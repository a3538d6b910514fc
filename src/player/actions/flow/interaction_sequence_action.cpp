#include "player/actions/flow/interaction_sequence_action.h"

#include "player/tree/project.h"

namespace BookPlayer::Actions {

void InteractionSequenceAction::Initialize() {
    BaseAction::Initialize();
    unordered = data.Get<bool>("unordered", false);
    for (const Value& each : data.Get<List>("sequence_actions", nullptr)) actionsId.push_back(each.AsInt(0));
}

void InteractionSequenceAction::Start() {
    BaseAction::Start();
    if (eventAssigned) return;
    if (!actionsStatus) actionsStatus.emplace();
    // The watched actions become this action's children, so that its wake-up and reset reach them from now on. A
    // record may bring an empty list of children, which watches nothing yet.
    if (!actions || actions->empty()) FindWatchedActions();
    ForEachChild([this](BaseAction& watched) {
        const auto listener = Bind(this, &InteractionSequenceAction::OnActionComplete);
        watched.onComplete.Remove(listener);
        watched.onComplete.Add(listener);
    });
    MarkAllUndone();
    eventAssigned = true;
}

void InteractionSequenceAction::Stop() {
    ForEachChild([this](BaseAction& watched) {
        watched.onComplete.Remove(Bind(this, &InteractionSequenceAction::OnActionComplete));
    });
    MarkAllUndone();
    eventAssigned = false;
    BaseAction::Stop();
}

void InteractionSequenceAction::Awake() {
    Once([this] { BaseAction::Awake(); });
}

void InteractionSequenceAction::ResetAction() {
    Once([this] { BaseAction::ResetAction(); });
}

template <class Operation>
void InteractionSequenceAction::Once(Operation operation) {
    // The watched actions are the book's, not children of this one: the sequence may be among them or among their
    // ancestors, and a walk that comes back here is done.
    if (visiting) return;
    visiting = true;
    operation();
    visiting = false;
}

void InteractionSequenceAction::OnActionComplete(int actionId) {
    if (!actionsStatus) return;
    auto& status = *actionsStatus;
    if (status.contains(actionId) && status[actionId]) {
        OnError();
        return;
    }
    for (int each : actionsId) {
        // An id that names no action is no step of the puzzle.
        if (!status.contains(each)) continue;
        if (each == actionId) {
            if (!unordered) InvokeRelations("Step");
            status[actionId] = true;
            break;
        }
        if (!unordered && !status[each]) {
            OnError();
            return;
        }
    }
    if (!AllDone()) return;
    eventAssigned = false;
    InvokeRelations("Complete");
}

void InteractionSequenceAction::OnError() {
    MarkAllUndone();
    InvokeRelations("Error");
}

void InteractionSequenceAction::FindWatchedActions() {
    actions.emplace();
    if (!project) return;
    for (int each : actionsId) {
        if (BaseAction* watched = project->FindAction(each)) actions->emplace_back(watched);
    }
}

void InteractionSequenceAction::MarkAllUndone() {
    if (!actionsStatus) return;
    actionsStatus->clear();
    ForEachChild([this](const BaseAction& watched) { (*actionsStatus)[watched.id] = false; });
}

bool InteractionSequenceAction::AllDone() const {
    if (!actions || !actionsStatus || actions->empty()) return false;
    for (const Ref<BaseAction>& watched : *actions) {
        if (!watched) continue;
        const auto found = actionsStatus->find(watched->id);
        if (found == actionsStatus->end() || !found->second) return false;
    }
    return true;
}

}  // namespace BookPlayer::Actions
