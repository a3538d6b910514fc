#pragma once

#include "engine/core/bytes.h"
#include "foundation/values/table.h"

/// The binary format of preference files, which holds every kind of `Value`.
namespace BinMsg {

inline constexpr size_t AVG_SIZE = 6144;

/// A type whose instances a document may hold as `ObjectRecord`s.
struct ObjectType {
    std::string name;
    std::vector<std::string> fields;
};

/// Null for fewer than 7 bytes. Throws `DataError` for malformed ones, and for an object that does not fit `types`.
Value Decode(ByteView data, std::span<const ObjectType> types = {});
Bytes Encode(const Value& value, size_t estimateSize = AVG_SIZE);

}  // namespace BinMsg
