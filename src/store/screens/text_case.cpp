/*
 * Changes the case of text one UTF-16 unit at a time. Mapped widens the string, runs Upper or
 * Lower over the units in place and converts the result back. Both maps shift fixed code ranges
 * and return a unit outside them unchanged, so the number of units stays the same.
 */
#include "store/screens/text_case.h"

#include "foundation/values/unicode.h"

namespace TextCase {
namespace {

constexpr char16_t CYRILLIC_CAPITAL_A = 0x410, CYRILLIC_SMALL_A = 0x430, CYRILLIC_CAPITAL_IE_GRAVE = 0x400;
constexpr char16_t CYRILLIC_SMALL_IE_GRAVE = 0x450, CYRILLIC_ALPHABET = 32, CYRILLIC_EXTRA = 16;
constexpr char16_t LATIN1_CAPITAL_A_GRAVE = 0xC0, LATIN1_CAPITAL_THORN = 0xDE, LATIN1_MULTIPLY = 0xD7;
constexpr char16_t LATIN1_SHIFT = 0x20;

// The range is half open: from 0x430 with a count of 32, the last unit inside is 0x44F.
bool Within(char16_t unit, char16_t first, char16_t count) {
    return unit >= first && unit < first + count;
}

char16_t Upper(char16_t unit) {
    if (unit >= u'a' && unit <= u'z') return unit - (u'a' - u'A');
    if (Within(unit, CYRILLIC_SMALL_A, CYRILLIC_ALPHABET)) return unit - (CYRILLIC_SMALL_A - CYRILLIC_CAPITAL_A);
    if (Within(unit, CYRILLIC_SMALL_IE_GRAVE, CYRILLIC_EXTRA)) {
        return unit - (CYRILLIC_SMALL_IE_GRAVE - CYRILLIC_CAPITAL_IE_GRAVE);
    }
    // Below 0x20 the subtraction wraps to a large value, which the range test turns down. The test
    // runs on the shifted unit, so 0xF7 lands on 0xD7 and stays as it is, as does 0xFF, which
    // lands on 0xDF.
    const char16_t shifted = unit - LATIN1_SHIFT;
    if (shifted >= LATIN1_CAPITAL_A_GRAVE && shifted <= LATIN1_CAPITAL_THORN && shifted != LATIN1_MULTIPLY) {
        return shifted;
    }
    return unit;
}

char16_t Lower(char16_t unit) {
    if (unit >= u'A' && unit <= u'Z') return unit + (u'a' - u'A');
    if (Within(unit, CYRILLIC_CAPITAL_A, CYRILLIC_ALPHABET)) return unit + (CYRILLIC_SMALL_A - CYRILLIC_CAPITAL_A);
    if (Within(unit, CYRILLIC_CAPITAL_IE_GRAVE, CYRILLIC_EXTRA)) {
        return unit + (CYRILLIC_SMALL_IE_GRAVE - CYRILLIC_CAPITAL_IE_GRAVE);
    }
    if (unit >= LATIN1_CAPITAL_A_GRAVE && unit <= LATIN1_CAPITAL_THORN && unit != LATIN1_MULTIPLY) {
        return unit + LATIN1_SHIFT;
    }
    return unit;
}

template <class Map>
std::string Mapped(std::string_view text, Map map) {
    std::u16string units = Unicode::ToUtf16(text);
    for (char16_t& unit : units) unit = map(unit);
    return Unicode::FromUtf16(units);
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return Mapped(text, Upper);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, Lower);
}

}  // namespace TextCase
