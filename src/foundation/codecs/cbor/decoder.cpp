/*
 * Reads one value by its first byte, calling itself for the contents of lists and tables. Their
 * counts come as a number or as open-ended, closed by a break byte, and one loop serves both. Byte
 * strings of suitable length enter a ring in reading order, and reference bytes fetch them by
 * distance; text strings never enter it, which matches the encoder.
 */
#include <cmath>

#include "foundation/codecs/cbor.h"
#include "foundation/codecs/cbor/format.h"
#include "foundation/codecs/support/byte_reader.h"
#include "foundation/codecs/support/nesting.h"
#include "foundation/codecs/support/string_ring.h"
#include "foundation/values/unicode.h"

namespace CBOR {
namespace {

float FromHalf(uint64_t bits) {
    const int exponent = bits >> 10 & 0x1F, mantissa = bits & 0x3FF;
    // An exponent of zero has no implicit leading bit, so the mantissa counts steps of 2^-24.
    // Otherwise 1024 supplies that bit: 0x3C00 has exponent 15 and gives 1024 * 2^-10 = 1.
    float size = exponent == 0 ? std::ldexp(mantissa, -24) : std::ldexp(mantissa + 1024, exponent - 25);
    if (exponent == 0x1F) size = mantissa == 0 ? INFINITY : NAN;
    return bits & 0x8000 ? -size : size;
}

class Decoder {
public:
    explicit Decoder(ByteView data) : in(data) {}

    Value Get() {
        const uint8_t first = in.Byte();
        // These bytes are whole codes, so they must be sorted out before the low bits are taken
        // for an argument.
        if (first >= NEAR_REFERENCE) return GetSimple(first);
        const Head head{GetArgument(first & INFO_BITS), (first & INFO_BITS) == INDEFINITE};
        switch (first & MAJOR_BITS) {
            case INTEGER: return static_cast<int>(head.argument);
            case COMPLEMENT: return static_cast<int>(~head.argument);
            case BYTES: return GetByteString(GetBytes(head));
            case TEXT: return Unicode::Repair(GetBytes(head));
            case LIST: return GetList(head);
            case TABLE: return GetTable(head);
            default: return {};
        }
    }

private:
    struct Head {
        uint32_t argument;
        bool indefinite;
    };

    uint32_t GetArgument(uint8_t info) {
        if (info < ARGUMENT_FOLLOWS) return info;
        // The low 32 bits of an eight-byte argument are kept. Without an argument the result is
        // the largest count, which lets an indefinite list run until its break.
        return info < NO_ARGUMENT ? static_cast<uint32_t>(in.Big(1 << (info - ARGUMENT_FOLLOWS))) : UINT32_MAX;
    }

    Value GetSimple(uint8_t first) {
        switch (first) {
            case FALSE_VALUE: return false;
            case TRUE_VALUE: return true;
            case FAR_REFERENCE: return in.Remaining() ? ring.At(in.Byte()) : Value();
            case HALF: return FromHalf(in.Big(2));
            case SINGLE: return std::bit_cast<float>(static_cast<uint32_t>(in.Big(4)));
            case DOUBLE: return std::bit_cast<double>(in.Big(8));
            default: return first < FALSE_VALUE ? ring.At(first - NEAR_REFERENCE) : Value();
        }
    }

    std::string_view GetBytes(Head head) {
        if (!head.indefinite) return AsText(in.Take(head.argument));
        const std::string_view rest = AsText(in.Rest());
        // With no break byte, `find` gives the largest `size_t`, and `min` cuts it to what
        // remains.
        const ByteView bytes = in.Take(std::min(rest.find(static_cast<char>(BREAK)), rest.size()));
        TakeBreak();
        return AsText(bytes);
    }

    Value GetByteString(std::string_view bytes) {
        Value text = Unicode::FromLatin1(bytes);
        if (StringRing::Takes(bytes.size())) ring.Enter(text);
        return text;
    }

    List GetList(Head head) {
        List list = List::New();
        ForEachItem(head, [&] { list.Add(Get()); });
        return list;
    }

    Table GetTable(Head head) {
        Table table = Table::New();
        ForEachItem(head, [&] {
            const Value key = Get();
            if (!key.Is<std::string>()) throw DataError("a table key is not a string");
            table.Set(key, Get());
        });
        return table;
    }

    /// A count that is too large stops at the end of the data, so nothing is sized by it.
    void ForEachItem(Head head, auto readItem) {
        const Nesting level(depth);
        while (head.argument-- && in.Remaining() && !(head.indefinite && TakeBreak())) readItem();
    }

    // Consumes the byte when it matches and otherwise leaves the position alone. The first test
    // keeps `Rest()[0]` off an empty view.
    bool TakeBreak() { return in.Remaining() && in.Rest()[0] == BREAK && in.Byte(); }

    ByteReader in;
    StringRing ring;
    int depth = 0;
};

}  // namespace

Value Decode(ByteView data) {
    return data.empty() ? Value() : Decoder(data).Get();
}

}  // namespace CBOR
