#pragma once

#include "engine/core/bytes.h"
#include "foundation/values/table.h"

/// A subset of CBOR (RFC 7049). It departs from the standard in that ASCII text is written as byte strings, doubles
/// are written as singles, whole numbers have 32 bits, tags read as null, and simple values refer to recent strings.
namespace CBOR {

/// Null for no bytes. Throws `DataError` for malformed ones, and for a table key that is no string.
Value Decode(ByteView data);
/// Kinds that the format lacks, such as vectors and date-times, are written as null.
Bytes Encode(const Value& value, bool stringReferences = true);

}  // namespace CBOR
