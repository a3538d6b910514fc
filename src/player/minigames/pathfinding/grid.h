/*
 * Keeps a rectangle of values in one flat vector, so that finding a cell takes one multiplication
 * and one addition.
 */
#pragma once

#include <cassert>
#include <vector>

namespace Pathfinding {

/// A rectangle of values indexed by (x, y), stored column by column.
template <class T>
class Grid {
public:
    Grid() = default;
    // A side of zero or less becomes 0 and leaves the grid without cells.
    Grid(int width, int height, const T& fill = T())
        : width(width > 0 ? width : 0), height(height > 0 ? height : 0), cells(Size(), fill) {}

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    T& operator()(int x, int y) { return cells[Offset(x, y)]; }
    const T& operator()(int x, int y) const { return cells[Offset(x, y)]; }

    /// Sets every cell back to `value`.
    void Fill(const T& value) { cells.assign(Size(), value); }

private:
    std::size_t Size() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    std::size_t Offset(int x, int y) const {
        assert(Contains(x, y));
        // With a height of 3, (2, 1) lands at 2 * 3 + 1 = 7.
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y);
    }

    // Both sides must stay declared before `cells`, whose initializer calls Size() and reads them.
    int width = 0;
    int height = 0;
    std::vector<T> cells;
};

}  // namespace Pathfinding
