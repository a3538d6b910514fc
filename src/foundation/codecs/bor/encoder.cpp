/*
 * Writes a marker byte and then the value tree depth first, where an item's lead byte combines its
 * kind with a small argument or the width of a larger one. `Visit` chooses the overload by
 * concrete type. Strings of suitable length pass through a ring of recent ones, and a repeat
 * becomes a distance back, which holds as long as the decoder fills its ring by the same rule and
 * in the same order.
 */
#include <bit>

#include "foundation/codecs/bor.h"
#include "foundation/codecs/bor/format.h"
#include "foundation/codecs/support/byte_writer.h"
#include "foundation/codecs/support/nesting.h"
#include "foundation/codecs/support/packed_time.h"
#include "foundation/codecs/support/string_ring.h"
#include "foundation/values/unicode.h"
#include "foundation/values/visit.h"

namespace BOR {
namespace {

constexpr size_t INITIAL_SIZE = 6400;
constexpr uint8_t MARKER = 0;

class Encoder {
public:
    Bytes Encode(const Value& root) {
        out.Byte(MARKER);
        Add(root);
        return out.Finish();
    }

private:
    void Add(const Value& value) {
        // A kind without its own overload matches the catch-all exactly, which wins over a
        // conversion: an `int64_t` becomes null rather than being narrowed to `int`.
        Visit(value, [this](const auto& content) { Add(content); });
    }

    /// Null itself, and every kind that the format lacks.
    void Add(const auto&) { out.Byte(NULL_VALUE); }

    void Add(bool value) { out.Byte(value ? TRUE_VALUE : FALSE_VALUE); }
    // The complement of a negative number is never negative, so it widens without sign bits: -5
    // gives 4, and the lowest `int` gives 2,147,483,647.
    void Add(int value) { value < 0 ? AddHead(COMPLEMENT, ~value) : AddHead(INTEGER, value); }
    void Add(float value) { AddFixed(SINGLE, value); }
    void Add(double value) { AddFixed(DOUBLE, value); }
    void Add(DateTime time) { AddFixed(DATE_TIME, PackedTime::Pack(time)); }
    void Add(Vec2 vector) { AddFixed(VECTOR2, vector); }
    void Add(Vec3 vector) { AddFixed(VECTOR3, vector); }
    void Add(Vec4 vector) { AddFixed(VECTOR4, vector); }
    void Add(Color32 color) { AddFixed(COLOR, color); }
    void Add(const ByteArray& array) { AddFixedArray(BYTE_ARRAY, array); }
    void Add(const FloatArray& array) { AddFixedArray(FLOAT_ARRAY, array); }
    void Add(const Vec2Array& array) { AddFixedArray(VECTOR2_ARRAY, array); }
    void Add(const Vec3Array& array) { AddFixedArray(VECTOR3_ARRAY, array); }
    void Add(const Vec4Array& array) { AddFixedArray(VECTOR4_ARRAY, array); }
    void Add(const Color32Array& array) { AddFixedArray(COLOR_ARRAY, array); }

    void Add(const IntArray& array) {
        AddArrayHead(INT_ARRAY, array.size());
        for (const int element : array) Add(element);
    }

    void Add(const BoolArray& array) {
        AddArrayHead(BOOL_ARRAY, array.size());
        Bytes bits((array.size() + 7) / 8);
        for (size_t i = 0; i < array.size(); ++i) bits[i / 8] |= array[i] ? 0x80 >> i % 8 : 0;
        out.Append(bits);
    }

    void Add(const List& list) {
        const Nesting level(depth);
        AddHead(LIST, list.size());
        for (const Value& item : list) Add(item);
    }

    void Add(const Table& table) {
        const Nesting level(depth);
        AddHead(TABLE, table.size());
        for (const auto& [key, value] : table) {
            Add(key);
            Add(value);
        }
    }

    void Add(std::string_view text) {
        if (StringRing::Takes(Unicode::Utf16Length(text))) {
            // A distance of zero means that the text is not in the ring. A repeat is not entered
            // again, and the decoder's `GetReference` does not do so either, which keeps both
            // rings in step.
            if (const size_t distance = ring.DistanceOf(text)) return AddHead(REFERENCE, distance);
            ring.Enter(text);
        }
        if (!Unicode::IsAscii(text)) return AddUtf8(Unicode::ToUtf16(text));
        AddHead(ASCII, text.size());
        out.Append(text);
    }

    /// The head has room for two bytes a code unit, even where the text takes fewer.
    void AddUtf8(const std::u16string& units) {
        const std::string bytes = Unicode::ToCesu8(units);
        // Thirteen ASCII letters and one é make 15 bytes but reserve 28, so the count takes a byte
        // of its own after the lead 0x7C.
        AddHead(UTF8, bytes.size(), units.size() * 2);
        out.Append(bytes);
    }

    /// In the narrowest form that holds both `argument` and `reserved`.
    void AddHead(Major major, uint64_t argument, uint64_t reserved = 0) {
        const uint64_t largest = std::max(argument, reserved);
        if (largest < ARGUMENT_FOLLOWS) return out.Byte(major | argument);
        // The width's exponent selects the form: 300 needs two bytes, so the minor value is 28 +
        // 1, and 0x2C 0x01 follow.
        out.Byte(major | (ARGUMENT_FOLLOWS + std::countr_zero(WidthOf(largest))));
        out.Little(argument, WidthOf(largest));
    }

    void AddFixed(Special lead, const auto& payload) {
        out.Byte(lead);
        out.Little(payload);
    }

    void AddFixedArray(Special lead, const auto& array) {
        AddArrayHead(lead, array.size());
        for (const auto& element : array) out.Little(element);
    }

    void AddArrayHead(Special lead, size_t count) {
        if (count > MAX_ARRAY_COUNT) throw DataError("an array is too long to be written");
        out.Byte(lead);
        if (count <= MAX_ONE_BYTE_COUNT) return out.Byte(count);
        // The size bits sit above the count: 300 becomes 0x812C, and 20,000 becomes 0xC04E20 in
        // the three-byte form.
        if (count <= MAX_TWO_BYTE_COUNT) return out.Big(TWO_BYTE_COUNT << 8 | count, 2);
        out.Big(THREE_BYTE_COUNT << 16 | count, 3);
    }

    ByteWriter out{INITIAL_SIZE};
    StringRing ring;
    int depth = 0;
};

}  // namespace

Bytes Encode(const Value& value) {
    return Encoder().Encode(value);
}

}  // namespace BOR
