#pragma once

namespace Pathfinding {

/// A cell of the grid that a `SpatialAStar` searches. Whether it may be entered depends on who asks.
template <class TUserContext>
class IPathNode {
public:
    virtual ~IPathNode() = default;
    /// 0 blocks the cell; any other value lets the search in and scales the cost of entering it.
    virtual float IsWalkable(TUserContext inContext) const = 0;
    /// Whether a diagonal step may cut past this cell's corner; the straight search never asks.
    virtual bool CanPassDiagonally(TUserContext inContext) const = 0;
};

}  // namespace Pathfinding
