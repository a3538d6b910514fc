#pragma once

namespace Pathfinding {

/// An item that a `PriorityQueue` keeps, which always knows where in the queue it stands.
class IndexedObject {
public:
    /// Its position in the queue's array; -1 while it is in no queue.
    int index = -1;
};

}  // namespace Pathfinding
