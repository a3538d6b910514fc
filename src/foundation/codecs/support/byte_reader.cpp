/*
 * Throws the errors for reads and counts that pass the end of the data.
 */
#include "foundation/codecs/support/byte_reader.h"

#include <fmt/core.h>

#include "foundation/values/data_error.h"

void ByteReader::ThrowEnd() {
    throw DataError("the data ends inside a value");
}

void ByteReader::ThrowCount(size_t count) {
    throw DataError(fmt::format("the data is too short for its count of {}", count));
}
