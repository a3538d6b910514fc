/*
 * Encodes a value as a binary property list in two passes. The first counts objects, because the
 * size of a reference must be fixed before any collection is written. The second appends the
 * objects depth first, noting where each one starts, and ends with the offset table and the
 * trailer. Short strings are written once and referred to again by index.
 */
#include <bit>
#include <cmath>

#include "foundation/codecs/json.h"
#include "foundation/codecs/plist.h"
#include "foundation/codecs/plist/format.h"
#include "foundation/codecs/support/byte_writer.h"
#include "foundation/codecs/support/nesting.h"
#include "foundation/values/unicode.h"
#include "foundation/values/visit.h"

using namespace PlistFormat;

namespace {

// With at most 2^24 objects the last index is 2^24 - 1, which fits into three bytes.
// `USUAL_OBJECT_SIZE` only sizes the first reservation.
constexpr size_t MAX_OBJECTS = 1 << 24, MAX_REUSED_LENGTH = 255, USUAL_OBJECT_SIZE = 16;

/// The least number of bytes that holds `value`, from one up.
size_t BytesFor(size_t value) {
    // 0 and 255 need one byte, 256 needs two: a width of 9 bits plus 7, divided by 8. The `| 1`
    // gives zero a byte as well.
    return (std::bit_width(value | 1) + 7) / 8;
}

/// An upper bound, as it counts nulls and repeated strings too. The size of references follows from it.
size_t ObjectCount(const Value& value, int depth = 0) {
    // The second pass does not check its depth, so this must run first: a collection that holds
    // itself is stopped here.
    Nesting::Check(depth);
    size_t count = 1;
    for (const Value& item : value.Or(List())) count += ObjectCount(item, depth + 1);
    for (const auto& entry : value.Or(Table())) count += 1 + ObjectCount(entry.value, depth + 1);
    if (count > MAX_OBJECTS) throw DataError("a property list has too many objects to be written");
    return count;
}

/// Writes each collection after its contents, so an object's index is that of the last one begun.
class Writer {
public:
    // Sized by the count rather than the last index, so 256 objects already get two bytes. The
    // `min` keeps a full 2^24 at three.
    explicit Writer(size_t objectCount)
        : out(objectCount * USUAL_OBJECT_SIZE), referenceSize(BytesFor(std::min(objectCount, MAX_OBJECTS - 1))) {}

    Bytes Write(const Value& root) {
        out.Append(HEADER);
        const size_t rootIndex = AddValue(root);
        const size_t tablePosition = out.Size();
        // Each object starts before the table, so the width of the table's own position is enough
        // for its offset.
        for (const size_t offset : offsets) out.Big(offset, BytesFor(tablePosition));
        out.Big(0, TRAILER_PADDING);
        out.Byte(BytesFor(tablePosition));
        out.Byte(referenceSize);
        for (const size_t field : {offsets.size(), rootIndex, tablePosition}) out.Big(field, TRAILER_FIELD_SIZE);
        return out.Finish();
    }

private:
    using References = std::vector<size_t>;

    size_t AddValue(const Value& value) {
        if (const Value& used = usedStrings.At(value); !used.IsNull()) return used.As<size_t>();
        Visit(value, [this](const auto& content) { Add(content); });
        // Right for collections too, since they take their index after their contents have taken
        // theirs.
        return offsets.size() - 1;
    }

    // Takes the kinds without an overload of their own. A template that matches exactly beats a
    // conversion, so an `int64_t` would end here rather than be cut down to `int`.
    void Add(const auto& unsupported) { throw DataError("Not found type for: " + Json::Encode(unsupported)); }

    void Add(std::nullptr_t) { Begin(NULL_VALUE); }
    void Add(bool value) { Begin(value ? TRUE_VALUE : FALSE_VALUE); }
    void Add(float value) { AddReal(DOUBLE, value); }
    void Add(double value) { AddReal(DOUBLE, value); }
    // Rounds down on both sides of the epoch: half a second before it gives -1, not 0.
    void Add(DateTime time) { AddReal(DATE, std::floor(time.seconds - EPOCH)); }

    void Add(int value) {
        // `AddInteger` writes the marker itself, so only the offset is noted here instead of
        // calling `Begin`.
        offsets.push_back(out.Size());
        AddInteger(value);
    }

    void Add(const ByteArray& bytes) {
        BeginCounted(DATA, bytes.size());
        out.Append(ByteView(bytes.begin(), bytes.size()));
    }

    void Add(std::string_view text) {
        const bool ascii = Unicode::IsAscii(text);
        const std::u16string units = Unicode::ToUtf16(text);
        // Must come before `BeginCounted`, while `offsets.size()` is still the index that this
        // string is about to get.
        if (units.size() <= MAX_REUSED_LENGTH) usedStrings.Set(text, offsets.size());
        BeginCounted(ascii ? ASCII : UTF16, units.size());
        for (const char16_t unit : units) out.Big(unit, ascii ? 1 : 2);
    }

    void Add(const List& list) {
        References items;
        for (const Value& item : list) {
            if (!item.IsNull()) items.push_back(AddValue(item));
        }
        BeginCounted(ARRAY, items.size());
        AddReferences(items);
    }

    void Add(const Table& table) {
        References keys, values;
        for (const auto& [key, value] : table) {
            // Comes before the key check, so an entry with a null value is dropped whatever its
            // key is.
            if (value.IsNull()) continue;
            if (!key.Is<std::string>()) throw DataError("a table key is not a string");
            keys.push_back(AddValue(key));
            values.push_back(AddValue(value));
        }
        BeginCounted(DICT, keys.size(), table.size());
        AddReferences(keys);
        AddReferences(values);
    }

    void AddReferences(const References& references) {
        for (const size_t reference : references) out.Big(reference, referenceSize);
    }

    void AddReal(Marker marker, double value) {
        Begin(marker);
        out.Big(std::bit_cast<uint64_t>(value), sizeof value);
    }

    void AddInteger(uint32_t value) {
        // The marker holds the power of two of the width: 300 takes two bytes and becomes 0x11
        // 0x01 0x2C. A negative number arrives as a large unsigned one, so -1 takes four bytes and
        // reads back as -1.
        out.Byte(INTEGER | std::countr_zero(WidthOf(value)));
        out.Big(value, WidthOf(value));
    }

    void Begin(uint8_t marker) {
        offsets.push_back(out.Size());
        out.Byte(marker);
    }

    /// The count follows the marker when it, or the count of a table with its nulls, would not fit into it.
    void BeginCounted(Marker kind, size_t count, size_t withNulls = 0) {
        // 14 characters of ASCII give 0x5E, but 15 give 0x5F 0x10 0x0F, as a count of 15 in the
        // marker means that the number follows.
        const bool follows = std::max(count, withNulls) >= COUNT_BITS;
        Begin(kind | (follows ? COUNT_BITS : count));
        // Notes no offset, so the count does not become an object with an index.
        if (follows) AddInteger(count);
    }

    ByteWriter out;
    size_t referenceSize;
    std::vector<size_t> offsets;
    Table usedStrings = Table::New();
};

}  // namespace

Bytes Plist::Encode(const Value& value) {
    return Writer(ObjectCount(value)).Write(value);
}
