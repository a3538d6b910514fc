#pragma once

#include <string>

namespace BookPlayer::Actions {

/// One edge of a page's event graph: when the owner passes `exitPoint`, `inPoint` is invoked on action `actionId`.
struct Relation {
    int actionId = 0;
    std::string inPoint;
    /// Empty when the record gives none: such a relation never fires.
    std::string exitPoint;
};

}  // namespace BookPlayer::Actions
