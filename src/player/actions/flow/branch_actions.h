#pragma once

#include <vector>

#include "player/actions/base_action.h"

namespace BookPlayer::Actions {

/// The relations of `action` whose exit point is `exitPoint`, in record order.
std::vector<Relation> RelationsOf(const BaseAction& action, std::string_view exitPoint);

/// At each start invokes its next "Sequence" branch, then fires "Start". Without "loop" it runs out after the last.
class SequenceAction final : public BaseAction {
public:
    void Initialize() override;
    void Start() override;
    void ResetAction() override;

    bool loop = false;
    int index = 0;
    std::vector<Relation> sequenceRelations;
};

/// Fires "Start", then invokes one of its "Random" branches. With "unique" each round takes every branch once.
class RandomAction final : public BaseAction {
public:
    void Initialize() override;
    void Start() override;
    /// Reorders the branches at random, keeping the one at `ignoreIndex` in its place.
    void Shuffle(int ignoreIndex);

    bool unique = false;
    int uniqueIndex = 0;
    std::vector<Relation> randomRelations;
};

}  // namespace BookPlayer::Actions
