#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "player/minigames/pathfinding/grid.h"
#include "player/minigames/pathfinding/path_node.h"
#include "player/minigames/pathfinding/priority_queue.h"

namespace Pathfinding {

/// A* over a grid of cells, in the four straight directions (so no step ever cuts a corner). The user context of a
/// search is handed to every cell it asks, so that one grid can be open to one walker and closed to another. Everything
/// a search needs is made once, with the search object; a search allocates only the path it returns. One search at a
/// time.
template <class TPathNode, class TUserContext>
    requires std::derived_from<TPathNode, IPathNode<TUserContext>>
class SpatialAStar {
public:
    /// The cost of a diagonal step.
    static constexpr float SQRT_2 = 1.4142135f;

    explicit SpatialAStar(Grid<TPathNode> inGrid);
    virtual ~SpatialAStar() = default;
    SpatialAStar(const SpatialAStar&) = delete;
    SpatialAStar& operator=(const SpatialAStar&) = delete;

    /// The cells of a shortest path from start to end, both included; none when the end cannot be reached or
    /// either end lies outside the grid. The cells stay valid for as long as the search object.
    std::optional<std::vector<const TPathNode*>> Search(int startX, int startY, int endX, int endY,
                                                        TUserContext inUserContext);

    const Grid<TPathNode>& SearchSpace() const { return searchSpace; }
    Grid<TPathNode>& SearchSpace() { return searchSpace; }
    int Width() const { return searchSpace.Width(); }
    int Height() const { return searchSpace.Height(); }

protected:
    /// The search's record of one cell.
    class PathNode : public IndexedObject {
    public:
        const TPathNode* UserContext = nullptr;
        float G = 0, H = 0, F = 0;
        /// The cell's answer the last time it was asked.
        float walkableFactor = 0;
        int X = 0, Y = 0;

        float IsWalkable(TUserContext inContext) { return walkableFactor = UserContext->IsWalkable(inContext); }
        static int Compare(const PathNode& x, const PathNode& y) { return x.F < y.F ? -1 : (x.F > y.F ? 1 : 0); }
    };

    virtual float Heuristic(const PathNode& inStart, const PathNode& inEnd) const {
        return static_cast<float>(std::abs(inStart.X - inEnd.X) + std::abs(inStart.Y - inEnd.Y));
    }
    /// 0, 1 or `SQRT_2` for the node itself, a straight and a diagonal neighbour; anything further is a fault.
    virtual float NeighborDistance(const PathNode& inStart, const PathNode& inEnd) const;

private:
    /// Nodes by their grid place, with a count.
    class OpenCloseMap {
    public:
        OpenCloseMap(int width, int height) : nodes(width, height, nullptr) {}
        void Add(PathNode& node) {
            nodes(node.X, node.Y) = &node;
            ++count;
        }
        void Remove(PathNode& node) {
            nodes(node.X, node.Y) = nullptr;
            --count;
        }
        bool Contains(const PathNode& node) const { return nodes(node.X, node.Y) != nullptr; }
        bool IsEmpty() const { return count == 0; }
        void Clear() {
            nodes.Fill(nullptr);
            count = 0;
        }

    private:
        Grid<PathNode*> nodes;
        int count = 0;
    };

    // The straight neighbours of a node, in the order they are tried: below, left, right, above.
    using Neighbors = std::array<PathNode*, 4>;
    void StoreNeighborNodes(const PathNode& inAround, Neighbors& inNeighbors);
    std::vector<const TPathNode*> ReconstructPath(const PathNode& end) const;

    Grid<TPathNode> searchSpace;
    Grid<PathNode> m_SearchSpace;
    OpenCloseMap m_ClosedSet, m_OpenSet, m_RuntimeGrid;
    Grid<PathNode*> m_CameFrom;
    PriorityQueue<PathNode> m_OrderedOpenSet;
    Neighbors neighborNodes{};
};

template <class TPathNode, class TUserContext>
    requires std::derived_from<TPathNode, IPathNode<TUserContext>>
SpatialAStar<TPathNode, TUserContext>::SpatialAStar(Grid<TPathNode> inGrid)
    : searchSpace(std::move(inGrid)),
      m_SearchSpace(Width(), Height()),
      m_ClosedSet(Width(), Height()),
      m_OpenSet(Width(), Height()),
      m_RuntimeGrid(Width(), Height()),
      m_CameFrom(Width(), Height(), nullptr),
      m_OrderedOpenSet(&PathNode::Compare) {
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            PathNode& node = m_SearchSpace(x, y);
            node.X = x;
            node.Y = y;
            node.UserContext = &searchSpace(x, y);
        }
    }
}

template <class TPathNode, class TUserContext>
    requires std::derived_from<TPathNode, IPathNode<TUserContext>>
std::optional<std::vector<const TPathNode*>> SpatialAStar<TPathNode, TUserContext>::Search(int startX, int startY,
                                                                                           int endX, int endY,
                                                                                           TUserContext inUserContext) {
    if (!searchSpace.Contains(startX, startY) || !searchSpace.Contains(endX, endY)) return std::nullopt;
    PathNode& start = m_SearchSpace(startX, startY);
    PathNode& end = m_SearchSpace(endX, endY);
    if (&start == &end) return std::vector{start.UserContext};

    m_ClosedSet.Clear();
    m_OpenSet.Clear();
    m_RuntimeGrid.Clear();
    m_OrderedOpenSet.Clear();
    m_CameFrom.Fill(nullptr);

    start.G = 0;
    start.H = start.F = Heuristic(start, end);
    m_OpenSet.Add(start);
    m_OrderedOpenSet.Push(start);
    m_RuntimeGrid.Add(start);

    for (;;) {
        if (m_OpenSet.IsEmpty()) return std::nullopt;
        PathNode& x = m_OrderedOpenSet.Pop();
        if (&x == &end) break;
        m_OpenSet.Remove(x);
        m_ClosedSet.Add(x);
        StoreNeighborNodes(x, neighborNodes);
        for (PathNode* neighbor : neighborNodes) {
            if (!neighbor) continue;
            PathNode& y = *neighbor;
            if (y.IsWalkable(inUserContext) == 0 || m_ClosedSet.Contains(y)) continue;
            const float g = x.G + NeighborDistance(x, y) * y.walkableFactor;
            const bool isNew = !m_OpenSet.Contains(y);
            if (!isNew && g >= y.G) continue;
            if (isNew) m_OpenSet.Add(y);
            m_CameFrom(y.X, y.Y) = &x;
            if (!m_RuntimeGrid.Contains(y)) m_RuntimeGrid.Add(y);
            y.G = g;
            y.H = Heuristic(y, end) * y.walkableFactor;
            y.F = y.G + y.H;
            if (isNew) {
                m_OrderedOpenSet.Push(y);
            } else {
                m_OrderedOpenSet.Update(y);
            }
        }
    }
    return ReconstructPath(end);
}

template <class TPathNode, class TUserContext>
    requires std::derived_from<TPathNode, IPathNode<TUserContext>>
float SpatialAStar<TPathNode, TUserContext>::NeighborDistance(const PathNode& inStart, const PathNode& inEnd) const {
    switch (std::abs(inStart.X - inEnd.X) + std::abs(inStart.Y - inEnd.Y)) {
        case 0: return 0;
        case 1: return 1;
        case 2: return SQRT_2;
        default: throw std::logic_error("path nodes that are not neighbours have no step between them");
    }
}

template <class TPathNode, class TUserContext>
    requires std::derived_from<TPathNode, IPathNode<TUserContext>>
void SpatialAStar<TPathNode, TUserContext>::StoreNeighborNodes(const PathNode& inAround, Neighbors& inNeighbors) {
    const int x = inAround.X;
    const int y = inAround.Y;
    inNeighbors.fill(nullptr);
    if (y >= 1) inNeighbors[0] = &m_SearchSpace(x, y - 1);
    if (x >= 1) inNeighbors[1] = &m_SearchSpace(x - 1, y);
    if (x < Width() - 1) inNeighbors[2] = &m_SearchSpace(x + 1, y);
    if (y < Height() - 1) inNeighbors[3] = &m_SearchSpace(x, y + 1);
}

template <class TPathNode, class TUserContext>
    requires std::derived_from<TPathNode, IPathNode<TUserContext>>
std::vector<const TPathNode*> SpatialAStar<TPathNode, TUserContext>::ReconstructPath(const PathNode& end) const {
    std::vector<const TPathNode*> path;
    for (const PathNode* node = &end; node; node = m_CameFrom(node->X, node->Y)) path.push_back(node->UserContext);
    return {path.rbegin(), path.rend()};
}

}  // namespace Pathfinding
