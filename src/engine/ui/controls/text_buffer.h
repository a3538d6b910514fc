#pragma once

#include <string>
#include <string_view>

namespace Ui {

/// Well-formed UTF-8 text with a caret between two of its letters. Offsets are bytes.
class TextBuffer {
public:
    static constexpr size_t MAX_LETTERS = 4096;

    bool multiline = false;

    const std::string& Text() const { return text; }
    /// The caret stays after as many letters as before, or at the end if it was there.
    void SetText(std::string_view value);
    size_t Caret() const { return caret; }
    void SetCaret(size_t offset);

    /// Puts in what fits, less control codes and broken bytes.
    void Insert(std::string_view letters);
    void EraseBefore();
    void EraseAfter();
    void MoveLeft() { caret = Before(caret); }
    void MoveRight() { caret = After(caret); }

    size_t LettersBefore(size_t offset) const;
    size_t OffsetOfLetter(size_t letter) const;

private:
    bool Accepts(char32_t letter) const;
    size_t Before(size_t offset) const;
    size_t After(size_t offset) const;

    std::string text;
    size_t caret = 0;
};

}  // namespace Ui
