#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/media.h"
#include "foundation/values/table.h"

namespace BookBuilder {

/// A picture's cut into interlocking jigsaw pieces: the piece table and the atlases of the pieces' shapes that a
/// jigsaw popup reads. The cut fits any picture, which the pieces show where they belong: the board is 1024 by 768
/// units with the picture stretched over it, and each piece's first texture coordinates point into the picture.
struct JigsawCut {
    /// The board, and the atlas pixels for each board unit.
    static constexpr float BOARD_WIDTH = 1024, BOARD_HEIGHT = 768, ATLAS_SCALE = 0.5f;
    static constexpr int ATLAS_SIZE = 1024;

    Table table;
    std::vector<Bitmap> atlases;
};

/// Cuts the board into `columns` by `rows` pieces. Every inner edge bulges into one of its two pieces, chosen by
/// `seed`, and pieces of one shape share one picture in the atlases. Throws `std::invalid_argument` for a grid of
/// fewer than one piece a side, or of pieces too small to grip.
JigsawCut CutJigsaw(int columns, int rows, uint32_t seed = 1);

/// The resource keys of a cut stored under `type`: the piece table, and atlas `index`.
std::string JigsawTableKey(const std::string& type);
std::string JigsawAtlasKey(const std::string& type, int index);

}  // namespace BookBuilder
