#pragma once

#include <cstdint>

/// A document is a marker byte and one item. An item starts with a lead byte: three bits of major kind, then five
/// of minor value.
namespace BOR {

inline constexpr uint8_t MAJOR_BITS = 0xE0, MINOR_BITS = 0x1F;

/// Minor values below this are the argument itself. From here up, it follows in 1, 2, 4 or 8 bytes.
inline constexpr uint8_t ARGUMENT_FOLLOWS = 28;

enum Major : uint8_t {
    INTEGER = 0x00,
    COMPLEMENT = 0x20,
    ASCII = 0x40,
    UTF8 = 0x60,
    REFERENCE = 0x80,
    LIST = 0xA0,
    TABLE = 0xC0,
};

/// Whole lead bytes of the last major kind.
enum Special : uint8_t {
    DATE_TIME = 0xE3,
    VECTOR2,
    VECTOR3,
    VECTOR4,
    COLOR,
    BOOL_ARRAY,
    BYTE_ARRAY,
    INT_ARRAY,
    FLOAT_ARRAY,
    VECTOR2_ARRAY,
    VECTOR3_ARRAY,
    VECTOR4_ARRAY,
    COLOR_ARRAY,
    NULL_VALUE = 0xF8,
    FALSE_VALUE,
    TRUE_VALUE,
    SINGLE = 0xFE,
    DOUBLE,
};

/// The count of a typed array is big-endian. The top bits of its first byte tell its size.
inline constexpr uint8_t TWO_BYTE_COUNT = 0x80, THREE_BYTE_COUNT = 0xC0;
inline constexpr uint32_t MAX_ONE_BYTE_COUNT = 0x7F, MAX_TWO_BYTE_COUNT = 0x3FFF, MAX_ARRAY_COUNT = 0x3FFFFF;

}  // namespace BOR
