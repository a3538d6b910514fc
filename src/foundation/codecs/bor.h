#pragma once

#include "engine/core/bytes.h"
#include "foundation/values/table.h"

/// The compact binary format of books, catalogues and game data. Any thread may call it.
namespace BOR {

/// Null for no bytes; throws `DataError` for malformed ones.
Value Decode(ByteView data);
/// Kinds that the format lacks, such as 64-bit integers, are written as null.
Bytes Encode(const Value& value);

}  // namespace BOR
