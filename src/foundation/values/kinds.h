#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "foundation/values/date_time.h"

class Value;
class Table;
template <class Item>
class Array;

using List = Array<Value>;
using BoolArray = Array<bool>;
using ByteArray = Array<uint8_t>;
using IntArray = Array<int>;
using FloatArray = Array<float>;
using Vec2Array = Array<Vec2>;
using Vec3Array = Array<Vec3>;
using Vec4Array = Array<Vec4>;
using Color32Array = Array<Color32>;
using ColorArray = Array<Color>;

// See composites.h.
struct ShapedArray;
struct ValueQueue;
struct ValueStack;
struct ObjectRecord;

template <class... Types>
struct KindList {
    static constexpr uint8_t COUNT = sizeof...(Types);

    /// The place of `T` in the list, or `COUNT`.
    template <class T>
    static constexpr uint8_t INDEX = [] {
        uint8_t index = 0;
        (void)((std::is_same_v<T, Types> || (++index, false)) || ...);
        return index;
    }();
};

/// Everything that a `Value` can be. A kind is a place in this list; `KindName` follows the same order.
// clang-format off
using ValueKinds = KindList<
    // What books and catalogues hold:
    std::nullptr_t, std::string_view, Table, List, bool, int, float, double, DateTime, Vec2, Vec3, Vec4, Color32,
    BoolArray, ByteArray, IntArray, FloatArray, Vec2Array, Vec3Array, Vec4Array, Color32Array,
    // What preference files may hold besides:
    uint8_t, char16_t, int16_t, uint16_t, uint32_t, int64_t, uint64_t, Color, Rect, Quat, Bounds,
    ColorArray, ShapedArray, ValueQueue, ValueStack, ObjectRecord>;
// clang-format on

template <class T>
inline constexpr uint8_t KIND_OF = ValueKinds::INDEX<T>;
template <>
inline constexpr uint8_t KIND_OF<std::string> = KIND_OF<std::string_view>;

template <class T>
concept ValueKind = KIND_OF<T> < ValueKinds::COUNT;

/// For error messages: "an integer".
const char* KindName(uint8_t kind);
