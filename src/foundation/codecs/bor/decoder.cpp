/*
 * Reads one item by its lead byte: the top three bits choose the kind, and for most kinds the low
 * five give a length, count or small number, or tell how many bytes hold it. Lists and tables call
 * back into `Get` for their items. Strings of suitable length enter a ring that later references
 * index by distance, so items must be decoded in stream order and the ring must take the same
 * strings as the encoder's.
 */
#include "foundation/codecs/bor.h"
#include "foundation/codecs/bor/format.h"
#include "foundation/codecs/support/byte_reader.h"
#include "foundation/codecs/support/nesting.h"
#include "foundation/codecs/support/packed_time.h"
#include "foundation/codecs/support/string_ring.h"
#include "foundation/values/unicode.h"

namespace BOR {
namespace {

class Decoder {
public:
    explicit Decoder(ByteView item) : in(item) {}

    Value Get() {
        const uint8_t lead = in.Byte();
        switch (lead & MAJOR_BITS) {
            case INTEGER: return static_cast<int>(GetArgument(lead));
            // Negative numbers are stored as their complement: an argument of 4 gives -5.
            case COMPLEMENT: return static_cast<int>(~GetArgument(lead));
            case ASCII: return GetAscii(GetArgument(lead));
            case UTF8: return GetUtf8(GetArgument(lead));
            case REFERENCE: return GetReference(GetArgument(lead));
            case LIST: return GetList(GetArgument(lead));
            case TABLE: return GetTable(GetArgument(lead));
            default: return GetSpecial(lead);
        }
    }

private:
    /// Of an eight-byte argument the low half remains.
    uint32_t GetArgument(uint8_t lead) {
        // A minor value of 29 means that two bytes follow, while 27 is itself the argument.
        switch (const uint8_t minor = lead & MINOR_BITS) {
            case ARGUMENT_FOLLOWS: return in.Byte();
            case ARGUMENT_FOLLOWS + 1: return in.Little<uint16_t>();
            case ARGUMENT_FOLLOWS + 2: return in.Little<uint32_t>();
            case ARGUMENT_FOLLOWS + 3: return static_cast<uint32_t>(in.Little<uint64_t>());
            default: return minor;
        }
    }

    Value GetAscii(size_t size) {
        const std::string_view bytes = AsText(in.Take(size));
        Value text = Unicode::IsAscii(bytes) ? Value(bytes) : Value(Unicode::FromAscii(bytes));
        if (StringRing::Takes(size)) ring.Enter(text);
        return text;
    }

    Value GetUtf8(size_t size) {
        Value text = Unicode::Repair(AsText(in.Take(size)));
        // Measured in UTF-16 units rather than bytes, as the encoder does; another measure would
        // shift the distances of later references.
        if (StringRing::Takes(Unicode::Utf16Length(text.Text()))) ring.Enter(text);
        return text;
    }

    const Value& GetReference(size_t distance) {
        if (distance > ring.MaxDistance()) throw DataError("a string reference reaches too far back");
        return ring.At(distance);
    }

    List GetList(size_t count) {
        const Nesting level(depth);
        return in.ReadArray<Value>(count, [this] { return Get(); });
    }

    Table GetTable(size_t pairs) {
        const Nesting level(depth);
        return in.ReadTable(pairs, [this] { return Get(); });
    }

    Value GetSpecial(uint8_t lead) {
        switch (lead) {
            case FALSE_VALUE: return false;
            case TRUE_VALUE: return true;
            case SINGLE: return in.Little<float>();
            case DOUBLE: return in.Little<double>();
            case DATE_TIME: return PackedTime::Unpack(in.Little<uint32_t>());
            case VECTOR2: return in.Little<Vec2>();
            case VECTOR3: return in.Little<Vec3>();
            case VECTOR4: return in.Little<Vec4>();
            case COLOR: return in.Little<Color32>();
            // Null's own lead byte and unassigned ones both end here as null.
            default: return lead >= BOOL_ARRAY && lead <= COLOR_ARRAY ? GetArray(lead, GetArrayCount()) : Value();
        }
    }

    size_t GetArrayCount() {
        const uint8_t first = in.Byte();
        if (first < TWO_BYTE_COUNT) return first;
        const size_t following = first < THREE_BYTE_COUNT ? 1 : 2;
        // Clears the two size bits and puts the rest above the following bytes: 0x81 0x2C gives 1
        // << 8 | 0x2C, which is 300.
        return (first & ~THREE_BYTE_COUNT) << following * 8 | in.Big(following);
    }

    Value GetArray(uint8_t lead, size_t count) {
        switch (lead) {
            case BOOL_ARRAY: return GetBoolArray(count);
            case BYTE_ARRAY: return ByteArray::From(in.Take(count));
            case INT_ARRAY: return in.ReadArray<int>(count, [this] { return GetIntElement(); });
            case FLOAT_ARRAY: return in.LittleArray<float>(count);
            case VECTOR2_ARRAY: return in.LittleArray<Vec2>(count);
            case VECTOR3_ARRAY: return in.LittleArray<Vec3>(count);
            case VECTOR4_ARRAY: return in.LittleArray<Vec4>(count);
            default: return in.LittleArray<Color32>(count);
        }
    }

    BoolArray GetBoolArray(size_t count) {
        // Eight items share a byte, the first in its highest bit, and the last byte may be partly
        // used: ten items take two bytes.
        const ByteView bits = in.Take((count + 7) / 8);
        BoolArray array = BoolArray::New(count);
        for (size_t i = 0; i < count; ++i) array.Add(bits[i / 8] & 0x80 >> i % 8);
        return array;
    }

    /// Elements have no eight-byte form.
    int GetIntElement() {
        const uint8_t lead = in.Byte();
        // Here a minor value of 31 means four bytes, where `GetArgument` would read eight, so it
        // has to be caught first. A major kind other than zero selects the complement.
        const uint32_t argument = (lead & MINOR_BITS) == MINOR_BITS ? in.Little<uint32_t>() : GetArgument(lead);
        return static_cast<int>(lead & MAJOR_BITS ? ~argument : argument);
    }

    ByteReader in;
    StringRing ring;
    int depth = 0;
};

}  // namespace

Value Decode(ByteView data) {
    // Drops the marker byte without looking at its value. Bytes after the first complete item are
    // not read.
    return data.empty() ? Value() : Decoder(data.subspan(1)).Get();
}

}  // namespace BOR
