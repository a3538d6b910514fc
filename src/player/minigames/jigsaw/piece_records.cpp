/*
 * Turns the raw list of piece tables into flat records, joining each piece's own fields with a
 * shape that may lie in another record. Each lookup goes through one bounds and type check, so a
 * bad entry throws and no partial list comes back.
 */
#include "player/minigames/jigsaw/piece_records.h"

#include <fmt/format.h>

#include "foundation/values/data_error.h"

namespace BookPlayer::Popups::Jigsaw {
namespace {

Table RecordAt(const List& pieces, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pieces.size()) {
        throw DataError(fmt::format("a jigsaw piece shares the shape of piece {}, which is not there", index));
    }
    const Value& record = pieces[static_cast<std::size_t>(index)];
    if (!record.Is<Table>()) throw DataError(fmt::format("jigsaw piece {} is not a table", index));
    return record.As<Table>();
}

PieceRecord Read(const List& pieces, int index) {
    const Table own = RecordAt(pieces, index);
    const int duplicate = own.Get<int>("duplicate_index");
    // A negative index means the piece carries its own shape. With 5, size, corners, uv1 and
    // opaque data come from record 5, while atlas, place and uv0 stay the piece's own; record 5's
    // own duplicate_index is not followed.
    const Table shape = duplicate >= 0 ? RecordAt(pieces, duplicate) : own;
    return {
        .atlas = own.Get<int>("atlas"),
        .x = own.Get<int>("x"),
        .y = own.Get<int>("y"),
        .width = shape.Get<int>("w"),
        .height = shape.Get<int>("h"),
        .vertices = shape.Get<Vec3Array>("vertices"),
        .uv0 = own.Get<Vec2Array>("uv0"),
        .uv1 = shape.Get<Vec2Array>("uv1"),
        .opaqueData = shape.Get<ByteArray>("opaque_data"),
    };
}

}  // namespace

std::vector<PieceRecord> ReadPieces(const Table& data) {
    if (!data) return {};
    const List pieces = data.Get<List>("pieces");
    std::vector<PieceRecord> records;
    records.reserve(pieces.size());
    for (int i = 0; static_cast<std::size_t>(i) < pieces.size(); ++i) records.push_back(Read(pieces, i));
    return records;
}

}  // namespace BookPlayer::Popups::Jigsaw
