/*
 * Edits UTF-8 text at a byte offset and keeps the caret on a letter boundary, a letter being one
 * code point. New text, from `SetText` too, enters through `Insert`, which filters it and enforces
 * the limit, so the other methods can count on whole letters.
 */
#include "engine/ui/controls/text_buffer.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace Ui {
namespace {

constexpr char32_t DELETE_CODE = 0x7F;

bool StartsLetter(char byte) {
    // Continuation bytes have the form 10xxxxxx; any other byte begins a letter.
    return (byte & 0xC0) != 0x80;
}

}  // namespace

void TextBuffer::SetText(std::string_view value) {
    const std::string replacement(value);  // `value` may be a view of our own text.
    // `MAX_LETTERS` stands for the end here: `OffsetOfLetter` stops where the text does, so a
    // caret at the end stays there when the length changes.
    const size_t lettersBefore = caret == text.size() ? MAX_LETTERS : LettersBefore(caret);
    text.clear();
    caret = 0;
    Insert(replacement);
    caret = OffsetOfLetter(lettersBefore);
}

void TextBuffer::SetCaret(size_t offset) {
    // Snaps back to the start of the letter around the offset: within a single 3-byte letter, 1
    // and 2 both give 0. Searching from `offset + 1` leaves an offset that already starts a letter
    // as it is.
    caret = offset < text.size() ? Before(offset + 1) : text.size();
}

void TextBuffer::Insert(std::string_view letters) {
    size_t room = MAX_LETTERS - LettersBefore(text.size());
    for (size_t end = 0; end < letters.size() && room > 0;) {
        const size_t start = end;
        // Reading has already moved `end` on, so a refused letter is skipped without using up
        // room.
        if (!Accepts(ReadUtf8(letters, end))) continue;
        text.insert(caret, letters.substr(start, end - start));
        caret += end - start;
        --room;
    }
}

void TextBuffer::EraseBefore() {
    if (caret == 0) return;
    MoveLeft();
    EraseAfter();
}

void TextBuffer::EraseAfter() {
    text.erase(caret, After(caret) - caret);
}

size_t TextBuffer::LettersBefore(size_t offset) const {
    return std::count_if(text.begin(), text.begin() + offset, StartsLetter);
}

size_t TextBuffer::OffsetOfLetter(size_t letter) const {
    size_t offset = 0;
    for (; letter > 0 && offset < text.size(); --letter) offset = After(offset);
    return offset;
}

bool TextBuffer::Accepts(char32_t letter) const {
    if (letter == U'\n') return multiline;
    return letter >= U' ' && letter != DELETE_CODE && letter != REPLACEMENT_LETTER;
}

size_t TextBuffer::Before(size_t offset) const {
    while (offset > 0) {
        --offset;
        if (StartsLetter(text[offset])) break;
    }
    return offset;
}

size_t TextBuffer::After(size_t offset) const {
    if (offset < text.size()) ReadUtf8(text, offset);
    return offset;
}

}  // namespace Ui
