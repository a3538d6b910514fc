#pragma once

#include "engine/core/bytes.h"

namespace Lzf {

inline constexpr size_t MAX_SIZE = 256 << 20;

Bytes Compress(ByteView data);
/// Throws `DataError` when `data` is malformed or unpacks to more than `maxSize` bytes.
Bytes Decompress(ByteView data, size_t maxSize = MAX_SIZE);

}  // namespace Lzf
