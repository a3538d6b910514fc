#pragma once

#include <vector>

#include "foundation/values/table.h"

namespace BookPlayer::Popups::Jigsaw {

/// One piece of a puzzle cut as the piece table gives it. Pieces of the same shape share one record's shape: its
/// size, its corners, its place in the atlas (`uv1`) and its opaque data.
struct PieceRecord {
    int atlas = 0;
    /// Its place: its middle in board units, from the middle of the picture.
    int x = 0, y = 0;
    /// Its size on the board.
    int width = 0, height = 0;
    /// The corners of its quad around its middle, in hundredths of board units.
    Vec3Array vertices;
    Vec2Array uv0, uv1;
    ByteArray opaqueData;
};

/// The pieces of a piece table, in order (none for a null table), with each shape taken from the record that
/// "duplicate_index" names. Throws `DataError` for a record that is no table, for a number that is no 32-bit integer,
/// and for a shape that points past the list or to no table.
std::vector<PieceRecord> ReadPieces(const Table& data);

}  // namespace BookPlayer::Popups::Jigsaw
