#pragma once

#include <cstdint>

/// An item starts with three bits of major type and five of additional information.
namespace CBOR {

inline constexpr uint8_t MAJOR_BITS = 0xE0, INFO_BITS = 0x1F;

/// Below `ARGUMENT_FOLLOWS` the information is the argument. From there up, that follows in 1, 2, 4 or 8 bytes.
inline constexpr uint8_t ARGUMENT_FOLLOWS = 24, NO_ARGUMENT = 28, INDEFINITE = 31;

enum Major : uint8_t {
    INTEGER = 0x00,
    COMPLEMENT = 0x20,
    BYTES = 0x40,
    TEXT = 0x60,
    LIST = 0x80,
    TABLE = 0xA0,
    TAG = 0xC0,
};

/// Whole first bytes of the last major type.
enum Simple : uint8_t {
    NEAR_REFERENCE = 0xE0,  ///< Plus the distance, as far as there is room below `FALSE_VALUE`.
    FALSE_VALUE = 0xF4,
    TRUE_VALUE,
    NULL_VALUE,
    FAR_REFERENCE = 0xF8,
    HALF,
    SINGLE,
    DOUBLE,
    BREAK = 0xFF,
};

}  // namespace CBOR
