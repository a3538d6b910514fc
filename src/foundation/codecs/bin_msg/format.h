#pragma once

#include <cstddef>
#include <cstdint>

/// A document is a header and one value. A value starts with a fixed tag, or with a head that holds a count.
namespace BinMsg {

/// The header's first two bytes size the reader's tables of strings and objects, in pages.
inline constexpr size_t HEADER_SIZE = 6, TABLE_PAGE = 256;
inline constexpr size_t MAX_TABLE_SIZE = 65'536, MAX_INTERNED_LENGTH = 255, NEAR_STRINGS = 1024;

/// The tags of fixed-size kinds are also their type codes.
enum Tag : uint8_t {
    NULL_VALUE,
    TRUE_VALUE,
    FALSE_VALUE,
    BYTE,
    CHAR,
    SHORT,
    USHORT,
    INT_IN_1,
    INT_IN_2,
    INT,
    UINT_IN_2,
    UINT,
    LONG,
    ULONG,
    FLOAT,
    DOUBLE,
    DATE_TIME,
    VECTOR2,
    VECTOR3,
    VECTOR4,
    COLOR,
    COLOR32,
    RECT,
    OTHER,  ///< A `SubKind` follows.
    OBJECT_REFERENCE,
    OBJECT,
    FAR_STRING = 27,
    NEAR_STRING,  ///< This and the next three hold the high bits of the index.
};

enum SubKind : uint8_t { BOUNDS, QUATERNION };

/// The top three bits of a count head.
enum Counted : uint8_t { ASCII = 0x20, UNICODE = 0x40, ARRAY = 0x60, LIST = 0x80, TABLE = 0xC0 };
inline constexpr uint8_t KIND_BITS = 0xE0;

/// The forms of a count head: the first byte has `mark` and the count's top bits, and its other bytes follow.
struct CountForm {
    uint8_t mark, countBits;
    size_t following, maxCount;
};
inline constexpr CountForm COUNT_FORMS[] = {
    {0x00, 0x0F, 0, 15}, {0x10, 0x07, 1, 2046}, {0x18, 0x03, 2, 262'143}, {0x1C, 0x03, 3, 67'108'863}};

/// What follows the head of an array: one of these, or the type code of its elements.
enum Marker : uint8_t { RANK_0 = 31, RANK_2 = 33, RANK_4 = 35, QUEUE = 39, STACK = 40, LAST_RESERVED = 47 };
inline constexpr size_t MAX_RANK = 4;

enum TypeCode : uint8_t {
    ANY_TYPE = 0,
    BOOL_TYPE = 1,
    OBJECT_TYPE = 31,
    OTHER_OBJECT_TYPE = 32,
    STRING_TYPE = 48,
    TABLE_TYPE = 49,
    LIST_TYPE = 52,
    RANK_1_TYPE = 56,
    RANK_4_TYPE = 59,
    QUEUE_TYPE = 60,
    STACK_TYPE = 61,
};

}  // namespace BinMsg
