/*
 * Converts between UTF-8, UTF-16 and CESU-8 one code at a time. `TakeCode` decodes from the front
 * of a view and `AppendCode` encodes; the public functions are loops around them. Both let
 * surrogates through, which is what makes CESU-8 work, so functions that promise well-formed text
 * must join or replace surrogates themselves.
 */
#include "foundation/values/unicode.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Unicode {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD, FIRST_PAIRED = 0x10000, LAST_CODE = 0x10FFFF;
constexpr char32_t HIGH_SURROGATES = 0xD800, LOW_SURROGATES = 0xDC00, SURROGATE_BITS = 0x3FF;
/// The first code that needs a sequence of so many bytes.
constexpr char32_t FIRST_OF_SIZE[] = {0, 0, 0x80, 0x800, FIRST_PAIRED};

// Clearing the low ten bits leaves the start of the range: 0xD83D gives 0xD800, a high surrogate.
bool IsAmong(char32_t code, char32_t surrogates) {
    return (code & ~SURROGATE_BITS) == surrogates;
}

bool IsSurrogate(char32_t code) {
    return IsAmong(code, HIGH_SURROGATES) || IsAmong(code, LOW_SURROGATES);
}

size_t UnitsOf(char32_t code) {
    return code < FIRST_PAIRED ? 1 : 2;
}

/// Takes one sequence off the front of `text`, which is not empty. Surrogates pass.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence: none for ASCII, two to
    // four for longer ones. A single one marks a continuation byte, which cannot start a sequence.
    const int size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > 4) return REPLACEMENT;
    char32_t code = lead & (0x7F >> size);
    for (int i = 1; i < size; ++i, text.remove_prefix(1)) {
        // The offending byte stays in `text`, so the next call starts with it and no valid
        // character is lost after a truncated one.
        if (text.empty() || (text[0] & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text[0] & 0x3F);
    }
    // Rejects overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes are for.
    return code >= FIRST_OF_SIZE[size] && code <= LAST_CODE ? code : REPLACEMENT;
}

void AppendCode(std::string& text, char32_t code) {
    int size = 4;
    while (code < FIRST_OF_SIZE[size]) --size;
    // Only the low byte survives the cast below: for size 3, 0x1FE0 leaves E0. U+20AC thus becomes
    // E2 82 AC.
    const unsigned leadBits = size == 1 ? 0 : 0xFF00 >> size;
    text += static_cast<char>(leadBits | code >> 6 * (size - 1));
    for (int i = size - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

bool IsWellFormed(std::string_view text) {
    while (!text.empty()) {
        const char32_t code = TakeCode(text);
        // A genuine U+FFFD also counts as malformed here. That only costs `Repair` the longer way,
        // which gives the same character back.
        if (code == REPLACEMENT || IsSurrogate(code)) return false;
    }
    return true;
}

}  // namespace

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty()) length += UnitsOf(TakeCode(text));
    return length;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = TakeCode(text);
        // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D make D83D; its low ten bits,
        // 0x200, make DE00.
        if (code >= FIRST_PAIRED) units += static_cast<char16_t>(HIGH_SURROGATES | (code - FIRST_PAIRED) >> 10);
        units += static_cast<char16_t>(code >= FIRST_PAIRED ? LOW_SURROGATES | (code & SURROGATE_BITS) : code);
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (IsAmong(code, HIGH_SURROGATES) && i + 1 < units.size() && IsAmong(units[i + 1], LOW_SURROGATES)) {
            code = FIRST_PAIRED + ((code & SURROGATE_BITS) << 10 | (units[++i] & SURROGATE_BITS));
        }
        // A surrogate that is left here had no partner.
        AppendCode(text, IsSurrogate(code) ? REPLACEMENT : code);
    }
    return text;
}

std::string ToCesu8(std::u16string_view units) {
    std::string text;
    for (const char16_t unit : units) AppendCode(text, unit);
    return text;
}

size_t SizeOfUnits(std::string_view text, size_t count) {
    std::string_view rest = text;
    // A count that ends inside a surrogate pair takes in the whole character: one unit of a
    // four-byte character gives 4.
    for (size_t units = 0; units < count; units += UnitsOf(TakeCode(rest))) {
        if (rest.empty()) return text.size() + 1;
    }
    return text.size() - rest.size();
}

std::string Repair(std::string_view text) {
    // The way through UTF-16 joins surrogates that were encoded separately into one four-byte
    // sequence and replaces lone ones.
    return IsWellFormed(text) ? std::string(text) : FromUtf16(ToUtf16(text));
}

std::string FromAscii(std::string_view text) {
    std::string ascii(text);
    std::replace_if(ascii.begin(), ascii.end(), [](char byte) { return byte & 0x80; }, '?');
    return ascii;
}

std::string FromLatin1(std::string_view text) {
    std::string converted;
    // Without the cast, a signed `char` such as 0xE9 would turn into a huge code instead of C3 A9.
    for (const char byte : text) AppendCode(converted, static_cast<uint8_t>(byte));
    return converted;
}

}  // namespace Unicode
