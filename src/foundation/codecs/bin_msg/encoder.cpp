/*
 * Turns a tree of values into one byte buffer: `Visit` picks the `Add` overload for the concrete
 * kind, and containers send their items back through `Add`. Strings and object records that
 * already have an index in one of two tables are written as that index, so the order of writing
 * decides the numbering. The first two header bytes depend on the final table sizes, so they are
 * filled in last. Shapes and counts that the format cannot hold raise `DataError`.
 */
#include <algorithm>

#include "foundation/codecs/bin_msg.h"
#include "foundation/codecs/bin_msg/format.h"
#include "foundation/codecs/support/byte_writer.h"
#include "foundation/codecs/support/nesting.h"
#include "foundation/codecs/support/packed_time.h"
#include "foundation/values/unicode.h"
#include "foundation/values/visit.h"

namespace BinMsg {
namespace {

constexpr size_t SIZE_MARGIN = 256;

// Rounds down to whole pages: 255 entries give 0 and 256 give 1. Without the cap, 65,536 entries
// would give 256, which wraps to 0 in a byte; with it they give 255.
uint8_t HintFor(size_t tableSize) {
    return static_cast<uint8_t>(std::min(tableSize, MAX_TABLE_SIZE - 1) / TABLE_PAGE);
}

/// The format truncates, where `Color` itself would round.
Color32 Truncated(Color color) {
    const auto toByte = [](float channel) { return static_cast<uint8_t>(ToInt(channel * 255.0f)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

/// Whether it can be written so that it reads back. One dimension of the compact types takes a typed array.
bool IsWritable(const ShapedArray& array) {
    constexpr uint8_t COMPACT[] = {BOOL_TYPE, BYTE, INT, FLOAT, VECTOR2, VECTOR3, COLOR, COLOR32};
    if (array.lengths.empty() || array.lengths.size() > MAX_RANK || array.type.codes.empty()) return false;
    if (array.lengths.size() == 1 && std::ranges::count(COMPACT, array.type.codes[0])) return false;
    size_t count = 1;
    // The product of the lengths must equal the number of items: lengths 2 and 3 call for six.
    for (const int length : array.lengths) count *= length;
    return count == array.items.size();
}

class Encoder {
public:
    explicit Encoder(size_t estimateSize) : out(std::max(estimateSize, SIZE_MARGIN) + SIZE_MARGIN) {}

    Bytes Encode(const Value& root) {
        // Six zero bytes hold the header's place, so the root value starts at offset 6.
        out.Little(0, HEADER_SIZE);
        Add(root);
        Bytes data = out.Finish();
        data[0] = HintFor(usedStrings.size());
        data[1] = HintFor(usedObjects.size());
        return data;
    }

private:
    void Add(const Value& value) {
        Visit(value, [this](const auto& content) { Add(content); });
    }

    void Add(std::nullptr_t) { out.Byte(NULL_VALUE); }
    void Add(bool value) { out.Byte(value ? TRUE_VALUE : FALSE_VALUE); }
    void Add(uint8_t value) { AddFixed(BYTE, value); }
    void Add(char16_t value) { AddFixed(CHAR, value); }
    void Add(int16_t value) { AddFixed(SHORT, value); }
    void Add(uint16_t value) { AddFixed(USHORT, value); }
    void Add(int64_t value) { AddFixed(LONG, value); }
    void Add(uint64_t value) { AddFixed(ULONG, value); }
    void Add(float value) { AddFixed(FLOAT, value); }
    void Add(double value) { AddFixed(DOUBLE, value); }
    void Add(DateTime time) { AddFixed(DATE_TIME, PackedTime::Pack(time)); }
    void Add(Vec2 vector) { AddFixed(VECTOR2, vector); }
    void Add(Vec3 vector) { AddFixed(VECTOR3, vector); }
    void Add(Vec4 vector) { AddFixed(VECTOR4, vector); }
    void Add(Color color) { AddFixed(COLOR, Truncated(color)); }
    void Add(Color32 color) { AddFixed(COLOR32, color); }
    void Add(Rect rect) { AddFixed(RECT, rect); }
    void Add(Quat rotation) { AddFixed(OTHER, QUATERNION, rotation.x, rotation.y, rotation.z, rotation.w); }
    void Add(const Bounds& bounds) { AddFixed(OTHER, BOUNDS, bounds); }
    void Add(const BoolArray& array) { AddTagged(BOOL_TYPE, array); }
    void Add(const IntArray& array) { AddTagged(INT, array); }
    void Add(const Vec4Array& array) { AddTagged(VECTOR4, array); }
    void Add(const ValueQueue& queue) { AddTagged(QUEUE, queue.items); }
    void Add(const ValueStack& stack) { AddTagged(STACK, stack.items); }
    void Add(const ByteArray& array) { AddRaw(BYTE, array); }
    void Add(const FloatArray& array) { AddRaw(FLOAT, array); }
    void Add(const Vec2Array& array) { AddRaw(VECTOR2, array); }
    void Add(const Vec3Array& array) { AddRaw(VECTOR3, array); }
    void Add(const Color32Array& array) { AddRaw(COLOR32, array); }

    // The one-byte form is unsigned and the two-byte form signed, so 200 takes one byte after the
    // tag, while -1 and 300 take two and 40,000 takes four.
    void Add(int value) {
        if (std::in_range<uint8_t>(value)) return AddFixed(INT_IN_1, static_cast<uint8_t>(value));
        if (std::in_range<int16_t>(value)) return AddFixed(INT_IN_2, static_cast<int16_t>(value));
        AddFixed(INT, value);
    }

    void Add(uint32_t value) {
        if (std::in_range<uint16_t>(value)) return AddFixed(UINT_IN_2, static_cast<uint16_t>(value));
        AddFixed(UINT, value);
    }

    // The count is in UTF-16 units while the body is CESU-8, so a character beyond the basic plane
    // counts as two and takes six bytes.
    void Add(std::string_view text) {
        if (const Value& index = usedStrings[text]; !index.IsNull()) return AddStringReference(index.As<int>());
        const std::u16string units = Unicode::ToUtf16(text);
        AddCount(Unicode::IsAscii(text) ? ASCII : UNICODE, units.size());
        out.Append(Unicode::ToCesu8(units));
        // Empty strings, those above 255 units and newcomers to a full table get no index and are
        // written in full each time. A reader has to skip the same ones, or later indices would
        // point at the wrong strings.
        if (units.empty() || units.size() > MAX_INTERNED_LENGTH || usedStrings.size() == MAX_TABLE_SIZE) return;
        usedStrings.Set(text, static_cast<int>(usedStrings.size()));
    }

    // A near index is spread over the tag and the second byte: 300 gives 0x1C00 + 0x012C = 0x1D2C,
    // so the tag is 29 and 0x2C follows. Far ones fit two bytes, as no index exceeds 65,535.
    void AddStringReference(size_t index) {
        if (index < NEAR_STRINGS) return out.Big((NEAR_STRING << 8) + index, 2);
        AddFixed(FAR_STRING, static_cast<uint16_t>(index));
    }

    void Add(const List& list) {
        AddCount(LIST, list.size());
        AddEach(list);
    }

    void Add(const Table& table) {
        AddCount(TABLE, table.size());
        AddEach(table);
    }

    void Add(const Table::Entry& entry) {
        Add(entry.key);
        Add(entry.value);
    }

    void Add(const ColorArray& array) {
        AddCount(ARRAY, array.size());
        out.Byte(COLOR);
        for (const Color color : array) out.Little(Truncated(color));
    }

    // The first length serves as the array's count. With several dimensions the rank marker and
    // the other lengths follow as ordinary integers, so lengths 2 and 3 start with the bytes 0x62,
    // 33, 7, 3. The check comes first because `lengths[0]` and `codes.back()` need non-empty
    // lists.
    void Add(const ShapedArray& array) {
        if (!IsWritable(array)) throw DataError("an array's shape does not fit its type or its items");
        AddCount(ARRAY, array.lengths[0]);
        if (array.lengths.size() > 1) out.Byte(RANK_0 + array.lengths.size());
        for (size_t i = 1; i < array.lengths.size(); ++i) Add(array.lengths[i]);
        AddType(array.type);
        AddEach(array.items);
    }

    void AddType(const ElementType& type) {
        out.Append(type.codes);
        if (type.codes.back() == OBJECT_TYPE) AddNames(type.module, type.name);
    }

    void Add(const ObjectRecord& record) {
        // A record without fields gets a new table, so that it too has an identity to be keyed by.
        const Table fields = record.fields ? record.fields : Table::New();
        if (const Value& index = usedObjects.At(fields); !index.IsNull()) {
            out.Byte(OBJECT_REFERENCE);
            return Add(index);
        }
        out.Byte(OBJECT);
        AddNames(record.module, record.type);
        Add(static_cast<int>(fields.size()));
        AddEach(fields);
        // Entered after the fields are written, so an object nested in this one takes the lower
        // index: with A holding B, B gets 0 and A gets 1.
        usedObjects.Set(fields, static_cast<int>(usedObjects.size()));
    }

    void AddNames(std::string_view module, std::string_view type) {
        Add(module);
        Add(type);
    }

    void AddFixed(Tag tag, const auto&... payload) {
        out.Byte(tag);
        (out.Little(payload), ...);
    }

    void AddEach(const auto& items) {
        const Nesting level(depth);
        for (const auto& item : items) Add(item);
    }

    /// An array whose elements are written as values.
    void AddTagged(uint8_t marker, const auto& array) {
        AddCount(ARRAY, array.size());
        out.Byte(marker);
        AddEach(array);
    }

    void AddRaw(uint8_t marker, const auto& array) {
        AddCount(ARRAY, array.size());
        out.Byte(marker);
        for (const auto& element : array) out.Little(element);
    }

    // Picks the first form with room and puts the count's top bits into the head. An array of 300
    // takes the second form: 0x70 << 8 | 0x012C gives the bytes 0x71 and 0x2C. A count of 2047
    // would fit those eleven bits but moves on, since that form's limit is 2046.
    void AddCount(Counted kind, size_t count) {
        for (const CountForm& form : COUNT_FORMS) {
            if (count > form.maxCount) continue;
            return out.Big(static_cast<uint64_t>(kind | form.mark) << form.following * 8 | count, form.following + 1);
        }
        throw DataError("a collection is too long to be written");
    }

    ByteWriter out;
    Table usedStrings = Table::New();
    Table usedObjects = Table::New();  ///< Keyed by the identity of their fields.
    int depth = 0;
};

}  // namespace

Bytes Encode(const Value& value, size_t estimateSize) {
    return Encoder(estimateSize).Encode(value);
}

}  // namespace BinMsg
