/*
 * Implements two actions that pick one branch per start from relations copied out of the record at
 * `Initialize`. The sequence walks them by index; the random choice draws one, or with "unique"
 * walks a shuffled list.
 */
#include "player/actions/flow/branch_actions.h"

#include "engine/core/random.h"

namespace BookPlayer::Actions {

std::vector<Relation> RelationsOf(const BaseAction& action, std::string_view exitPoint) {
    std::vector<Relation> found;
    if (!action.relations) return found;
    for (const Relation& relation : *action.relations) {
        if (relation.exitPoint == exitPoint) found.push_back(relation);
    }
    return found;
}

void SequenceAction::Initialize() {
    BaseAction::Initialize();
    loop = data.Get<bool>("loop");
    sequenceRelations = RelationsOf(*this, "Sequence");
}

void SequenceAction::Start() {
    const int count = static_cast<int>(sequenceRelations.size());
    const int step = index;
    if (step >= 0 && step < count) {
        // The branch may reset this very sequence; the step taken is advanced from where it stood.
        InvokeBranch(Relation(sequenceRelations[step]));
    }
    if (loop) {
        // With three branches and "loop", the starts take 0, 1, 2, 0. Without it the index stops
        // at 3, and later starts only fire "Start".
        index = step + 1 >= count ? 0 : step + 1;
    } else if (step < count) {
        index = step + 1;
    }
    BaseAction::Start();
}

void SequenceAction::ResetAction() {
    BaseAction::ResetAction();
    index = 0;
}

void RandomAction::Initialize() {
    BaseAction::Initialize();
    if (!relations) return;
    randomRelations = RelationsOf(*this, "Random");
    unique = data.Get<bool>("unique");
    if (!unique) return;
    Shuffle(-1);
    uniqueIndex = 0;
}

void RandomAction::Shuffle(int ignoreIndex) {
    for (int m = static_cast<int>(randomRelations.size()); m >= 2; --m) {
        const int a = Random::Int(0, m);
        if (m - 1 == ignoreIndex || a == ignoreIndex) continue;
        std::swap(randomRelations[m - 1], randomRelations[a]);
    }
}

void RandomAction::Start() {
    BaseAction::Start();
    const int count = static_cast<int>(randomRelations.size());
    if (count == 0) return;
    int chosen = 0;
    if (unique) {
        chosen = uniqueIndex;
        // The last branch of a round is kept in place while the others are reordered for the next.
        // As it stays last, it cannot also open the next round when there are two or more
        // branches.
        if (chosen == count - 1) Shuffle(chosen);
        // Advanced before the branch runs, so a branch that leads back here takes the next one.
        uniqueIndex = chosen + 1 >= count ? 0 : chosen + 1;
    } else {
        chosen = Random::Int(0, count);
    }
    InvokeBranch(Relation(randomRelations[chosen]));
}

}  // namespace BookPlayer::Actions
