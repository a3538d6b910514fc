#pragma once

#include <cstdint>
#include <string_view>

/// A file is a header, the objects, a table of their offsets, and a trailer. Numbers are big-endian.
namespace PlistFormat {

inline constexpr std::string_view HEADER = "bplist00";
inline constexpr size_t TRAILER_SIZE = 32, TRAILER_PADDING = 6, TRAILER_FIELD_SIZE = 8;

/// A marker is four bits of kind and four of count. With all four of those set, the count follows as an integer.
inline constexpr uint8_t KIND_BITS = 0xF0, COUNT_BITS = 0x0F;

enum Marker : uint8_t {
    NULL_VALUE = 0x00,
    FALSE_VALUE = 0x08,
    TRUE_VALUE = 0x09,
    INTEGER = 0x10,
    REAL = 0x20,
    SINGLE = 0x22,
    DOUBLE = 0x23,
    DATE_KIND = 0x30,
    DATE = 0x33,
    DATA = 0x40,
    ASCII = 0x50,
    UTF16 = 0x60,
    ARRAY = 0xA0,
    DICT = 0xD0,
};

/// 2001-01-01 00:00:00 UTC, from which dates count.
inline constexpr double EPOCH = 978'307'200.0;

}  // namespace PlistFormat
