#pragma once

#include "foundation/values/table.h"

namespace Json {

/// Whole numbers become integers (64-bit ones where they need it), other numbers doubles. Throws `DataError` for
/// malformed text; its message says where, and never quotes the text, which may hold a secret.
Value Decode(std::string_view text);

/// Writes any value on one line. Vectors, colours and arrays become lists, and date-times and keys become strings.
std::string Encode(const Value& value);

}  // namespace Json
