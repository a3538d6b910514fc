/*
 * Writes a value tree depth first into one buffer: `Visit` selects an overload, and lists and
 * tables write their count and then pass their contents back to `Add`. Repeated ASCII strings can
 * become references into a ring of recent ones, whose order must match the decoder's ring.
 */
#include <bit>

#include "foundation/codecs/cbor.h"
#include "foundation/codecs/cbor/format.h"
#include "foundation/codecs/support/byte_writer.h"
#include "foundation/codecs/support/nesting.h"
#include "foundation/codecs/support/string_ring.h"
#include "foundation/values/unicode.h"
#include "foundation/values/visit.h"

namespace CBOR {
namespace {

constexpr size_t INITIAL_SIZE = 6144;

class Encoder {
public:
    explicit Encoder(bool stringReferences) : stringReferences(stringReferences) {}

    Bytes Encode(const Value& root) {
        Add(root);
        return out.Finish();
    }

private:
    void Add(const Value& value) {
        Visit(value, [this](const auto& content) { Add(content); });
    }

    /// Null itself, and every kind that the format lacks.
    void Add(const auto&) { out.Byte(NULL_VALUE); }

    void Add(bool value) { out.Byte(value ? TRUE_VALUE : FALSE_VALUE); }
    // Stores -1 as 0 and -5 as 4, so no sign bits reach the head.
    void Add(int value) { value < 0 ? AddHead(COMPLEMENT, ~value) : AddHead(INTEGER, value); }
    void Add(double value) { Add(static_cast<float>(value)); }
    void Add(float value) {
        out.Byte(SINGLE);
        out.Big(std::bit_cast<uint32_t>(value), sizeof value);
    }

    void Add(std::string_view text) {
        const bool ascii = Unicode::IsAscii(text);
        // Non-ASCII text stays out of the ring because the decoder enters byte strings alone. With
        // references turned off the ring is never touched, and a repeated string is written in
        // full.
        if (ascii && stringReferences && StringRing::Takes(text.size())) {
            if (const size_t distance = ring.DistanceOf(text)) return AddReference(distance);
            ring.Enter(text);
        }
        AddHead(ascii ? BYTES : TEXT, text.size());
        out.Append(text);
    }

    void AddReference(size_t distance) {
        // A short distance is folded into the byte itself, as long as the sum stays below the code
        // for false.
        if (NEAR_REFERENCE + distance < FALSE_VALUE) return out.Byte(NEAR_REFERENCE + distance);
        out.Byte(FAR_REFERENCE);
        out.Byte(distance);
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

    void AddHead(Major major, uint64_t argument) {
        if (argument < ARGUMENT_FOLLOWS) return out.Byte(major | argument);
        // An argument of 300 needs two bytes, so the form is one above the first, and 0x01 0x2C
        // follow, high byte first.
        out.Byte(major | (ARGUMENT_FOLLOWS + std::countr_zero(WidthOf(argument))));
        out.Big(argument, WidthOf(argument));
    }

    ByteWriter out{INITIAL_SIZE};
    StringRing ring;
    bool stringReferences;
    int depth = 0;
};

}  // namespace

Bytes Encode(const Value& value, bool stringReferences) {
    return Encoder(stringReferences).Encode(value);
}

}  // namespace CBOR
