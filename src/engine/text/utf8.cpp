/*
 * Decodes UTF-8 one sequence at a time. The position moves past the first byte at once and past
 * the rest after every check, so reading resumes right behind a bad byte.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace {

constexpr int LONGEST_SEQUENCE = 4, CONTINUATION_BITS = 6;
/// The first code point that needs a sequence of each length. A smaller one would be an overlong form.
constexpr char32_t SMALLEST[LONGEST_SEQUENCE + 1] = {0, 0, 0x80, 0x800, 0x10000};

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool IsCharacter(char32_t letter) {
    const bool surrogate = letter >= 0xD800 && letter <= 0xDFFF;
    return !surrogate && letter <= 0x10FFFF;
}

}  // namespace

char32_t ReadUtf8(std::string_view text, size_t& position) {
    const char lead = text[position++];
    const int length = LeadingOnes(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot begin a sequence.
    if (length == 1 || length > LONGEST_SEQUENCE || position + length - 1 > text.size()) return REPLACEMENT_LETTER;

    // Keeps the payload bits: the bytes E2 82 AC have a length of 3, so E2 gives 2, and the others
    // extend it to 0x82 and 0x20AC.
    char32_t letter = lead & (0x7F >> length);
    for (char byte : text.substr(position, length - 1)) {
        if (LeadingOnes(byte) != 1) return REPLACEMENT_LETTER;
        letter = letter << CONTINUATION_BITS | (byte & 0x3F);
    }
    if (letter < SMALLEST[length] || !IsCharacter(letter)) return REPLACEMENT_LETTER;
    position += length - 1;
    return letter;
}
