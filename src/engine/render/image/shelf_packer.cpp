/*
 * Fills shelves from left to right, and opens a new one on top when no shelf suits.
 */
#include "engine/render/image/shelf_packer.h"

std::optional<IntVec2> ShelfPacker::Place(IntVec2 size) {
    Shelf* shelf = BestShelf(size);
    // Snug means at most half as high again: a piece 20 high accepts a shelf of 30. A looser shelf
    // serves only when no new one fits.
    const bool snug = shelf && shelf->height * 2 <= size.y * 3;
    if (!snug && size.x <= area.x && top + size.y <= area.y) {
        shelf = &shelves.emplace_back(Shelf{top, size.y, 0});
        top += size.y;
    }
    if (!shelf) return std::nullopt;
    shelf->used += size.x;
    return IntVec2(shelf->used - size.x, shelf->bottom);
}

ShelfPacker::Shelf* ShelfPacker::BestShelf(IntVec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = size.y <= shelf.height && shelf.used + size.x <= area.x;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    return best;
}
