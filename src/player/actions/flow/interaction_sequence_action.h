#pragma once

#include <unordered_map>
#include <vector>

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// Watches other actions of the book complete, in the order of "sequence_actions" or, with "unordered", in any order:
/// a small puzzle such as tapping three things from left to right. A right step fires "Step" (ordered only), a wrong
/// one "Error" and the puzzle starts over; once all are done it fires "Complete". It listens through the watched
/// actions' completion listeners, so they need no relations towards it.
class InteractionSequenceAction final : public BaseAction {
public:
    void Initialize() override;
    /// Fires "Start", then arms the sequence unless it is armed already, in which case its progress stays.
    void Start() override;
    /// Stops listening, forgets the progress and fires "Stop".
    void Stop() override;
    /// The base wake-up and reset, which also reach the watched actions; once each, even when the sequence watches
    /// itself or an action that holds it.
    void Awake() override;
    void ResetAction() override;

    void OnActionComplete(int actionId);
    /// Every step not done, "Error"; the sequence stays armed, so the child can start over at once.
    void OnError();

    std::vector<int> actionsId;
    bool unordered = false;
    bool eventAssigned = false;
    /// Made at the first start.
    std::optional<std::unordered_map<int, bool>> actionsStatus;

private:
    /// Runs `operation` unless it is already running further up the stack.
    template <class Operation>
    void Once(Operation operation);
    void FindWatchedActions();
    void MarkAllUndone();
    bool AllDone() const;

    /// Set while a wake-up or reset runs through this sequence.
    bool visiting = false;
};

}  // namespace BookPlayer::Actions
