/*
 * Checks the codec against one test vector: its bytes are decoded and compared with the value the
 * vector gives, and where it asks for a round trip the value is encoded again and compared byte
 * for byte. A mismatch is first held against the known departures, chosen by the item's first byte
 * on reading and by the first differing byte on writing. Only a mismatch that none of them
 * explains counts as a failure.
 */
#include "cbor_cases.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/codecs/cbor.h"
#include "foundation/values/data_error.h"

namespace {

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(ByteView bytes) {
    std::string hex;
    for (const uint8_t byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

// Brings the numeric types to double, so that an int 1 equals a float 1.0. A float is widened as
// it stands: 1.5 matches in either width, but 0.1 held as a float does not match 0.1 held as a
// double.
std::optional<double> Number(const Value& value) {
    if (value.Is<int>()) return value.As<int>();
    if (value.Is<int64_t>()) return static_cast<double>(value.As<int64_t>());
    if (value.Is<uint64_t>()) return static_cast<double>(value.As<uint64_t>());
    if (value.Is<float>()) return value.As<float>();
    if (value.Is<double>()) return value.As<double>();
    return std::nullopt;
}

/// Equal as values, whatever the width of their numbers.
bool Same(const Value& ours, const Value& expected) {
    const std::optional<double> a = Number(ours), b = Number(expected);
    // The optionals are tested for presence, so zero still counts as a number, and a number never
    // equals a non-number. NaN differs even from itself and needs its own test.
    if (a || b) return a && b && (*a == *b || (std::isnan(*a) && std::isnan(*b)));
    if (ours.Is<List>() && expected.Is<List>()) {
        const List x = ours.As<List>(), y = expected.As<List>();
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i) {
            if (!Same(x[i], y[i])) return false;
        }
        return true;
    }
    if (ours.Is<Table>() && expected.Is<Table>()) {
        const Table x = ours.As<Table>(), y = expected.As<Table>();
        // With the sizes equal, looking up the expected keys is enough to notice a surplus one in
        // ours, and the order of keys plays no part.
        if (x.size() != y.size()) return false;
        for (const auto& [key, value] : y) {
            if (!Same(x.At(key), value)) return false;
        }
        return true;
    }
    return ours == expected;
}

/// The value that a vector's notation stands for, where it is one that needs no codec to read.
std::optional<Value> FromDiagnostic(std::string_view notation) {
    if (notation == "Infinity") return Value(INFINITY);
    if (notation == "-Infinity") return Value(-INFINITY);
    if (notation == "NaN") return Value(NAN);
    if (notation == "undefined") return Value();  // The codec has no undefined, and reads it as null.
    if (notation.starts_with("h'") && notation.ends_with("'")) {
        // Three characters are not digits, the h and both quotes: h'0102' has seven, which leaves
        // the four from index 2.
        const Bytes bytes = FromHex(notation.substr(2, notation.size() - 3));
        return Value(std::string(bytes.begin(), bytes.end()));
    }
    return std::nullopt;
}

/// Where reading may depart from the standard, for an item that begins with `head`.
const char* ReadingDeparture(ByteView bytes, bool threw) {
    // Needs at least one byte.
    const uint8_t head = bytes[0];
    // 1B and 3B lead eight-byte integers. 1A and 3A lead four-byte ones, which outgrow a signed
    // 32-bit number once their top bit is set: 1A 80 00 00 00 is 2147483648.
    const bool wide =
        head == 0x1B || head == 0x3B || ((head == 0x1A || head == 0x3A) && bytes.size() >= 5 && bytes[1] >= 0x80);
    if (wide) return "whole numbers have 32 bits";
    if (head >= 0xC0 && head <= 0xDB) return "tags are not interpreted";
    if (head >= 0xE0 && head <= 0xF3) return "simple values 0 to 19 are string back-references";
    if (head == 0xF8) return "simple values of one more byte are string back-references";
    if (head == 0x5F || head == 0x7F) return "an indefinite-length string is taken as its raw bytes";
    // The top three bits are the major type, and 5 is a map. This excuses only a refusal; a map
    // read to a different value still fails.
    if (head >> 5 == 5 && threw) return "table keys are read only as strings";
    return nullptr;
}

/// Where writing may depart from the standard, at the first byte where `ours` differs from `expected`.
const char* WritingDeparture(ByteView expected, ByteView ours) {
    const auto [e, o] = std::ranges::mismatch(expected, ours);
    // One encoding being merely the start of the other matches no known departure.
    if (e == expected.end() || o == ours.end()) return nullptr;
    if (*e == 0xF9 && *o == 0xFA) return "half-precision floats are written in single precision";
    if (*e == 0xFB && *o == 0xFA) return "double-precision floats are written in single precision";
    if (*e == 0xF7 && *o == 0xF6) return "undefined is read as null";
    // Text is major type 3 and bytes are type 2, which lie 0x20 apart with the length bits alike:
    // a one-letter text starts with 61, and as bytes with 41.
    if (*e >> 5 == 3 && *o == *e - 0x20) return "ASCII text is written as byte strings";
    return nullptr;
}

Outcome Departure(const char* departure) {
    return {Outcome::Kind::Departure, std::string("the codec's known, intended departure: ") + departure};
}

}  // namespace

Outcome CheckCbor(const Table& vector) {
    const Bytes bytes = FromHex(vector.Get<std::string_view>("hex"));
    const std::optional<Value> expected =
        vector.Has("decoded") ? vector["decoded"] : FromDiagnostic(vector.Get<std::string_view>("diagnostic"));
    Value ours;
    std::string error;
    try {
        ours = CBOR::Decode(bytes);
    } catch (const DataError& failure) {
        error = failure.what();
    }
    // An expected value that could not be worked out also leads here, even when decoding went
    // well, as there is nothing to compare with.
    if (!error.empty() || !expected || !Same(ours, *expected)) {
        if (const char* departure = ReadingDeparture(bytes, !error.empty())) return Departure(departure);
        if (!error.empty()) return {Outcome::Kind::Failed, "refused: " + error};
        if (!expected) return {Outcome::Kind::Failed, "no way to check " + vector.Get<std::string>("diagnostic")};
        return {Outcome::Kind::Failed, "read a different value"};
    }
    // Without a round trip asked for, the right value is enough and the bytes are not compared.
    if (!vector.Get<bool>("roundtrip")) return {Outcome::Kind::Passed, "read"};
    const Bytes written = CBOR::Encode(ours, false);
    if (written == bytes) return {Outcome::Kind::Passed, "read and written alike"};
    if (const char* departure = WritingDeparture(bytes, written)) return Departure(departure);
    return {Outcome::Kind::Failed, "written as " + ToHex(written)};
}
