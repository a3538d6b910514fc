#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"

/// Hands out rectangles of an atlas, in rows of like height, from the bottom left.
class ShelfPacker {
public:
    explicit ShelfPacker(IntVec2 area = {}) : area(area) {}

    /// The bottom left corner of a free rectangle of that size, or none when there is no room.
    std::optional<IntVec2> Place(IntVec2 size);

private:
    struct Shelf {
        int bottom, height, used;
    };

    Shelf* BestShelf(IntVec2 size);

    IntVec2 area;
    std::vector<Shelf> shelves;
    int top = 0;
};
