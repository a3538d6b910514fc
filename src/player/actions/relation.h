#pragma once

#include <optional>
#include <string>

namespace BookPlayer::Actions {

/// One edge of a page's event graph: when the owner passes `exitPoint`, `inPoint` is invoked on action `actionId`.
struct Relation {
    int actionId = 0;
    std::string inPoint;
    /// None when the record gives none: such a relation never fires, not even for an exit point with no name.
    std::optional<std::string> exitPoint;
};

}  // namespace BookPlayer::Actions
