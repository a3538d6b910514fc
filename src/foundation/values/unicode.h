#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 in memory, while the file formats count, and sometimes store, UTF-16 code units.
/// What is malformed becomes U+FFFD.
namespace Unicode {

inline bool IsAscii(std::string_view text) {
    char bits = 0;
    for (const char byte : text) bits |= byte;
    return (bits & 0x80) == 0;
}

size_t Utf16Length(std::string_view text);

/// Also takes surrogates that were encoded one by one, as `ToCesu8` writes them.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// Encodes each code unit on its own, so that a surrogate pair takes twice three bytes.
std::string ToCesu8(std::u16string_view units);
/// How many bytes at the start of `text` hold `count` code units; more than it has when it holds fewer.
size_t SizeOfUnits(std::string_view text, size_t count);

/// Well-formed UTF-8 from UTF-8 or CESU-8 that may be malformed.
std::string Repair(std::string_view text);
/// Each byte from 0x80 up becomes a question mark.
std::string FromAscii(std::string_view text);
/// Each byte is the character of that number.
std::string FromLatin1(std::string_view text);

}  // namespace Unicode
