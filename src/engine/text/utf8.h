#pragma once

#include <string_view>

inline constexpr char32_t REPLACEMENT_LETTER = 0xFFFD;

/// Reads the code point at `position`, which must lie inside the text, and steps past it. A byte that does not begin
/// a well-formed sequence reads as `REPLACEMENT_LETTER`.
char32_t ReadUtf8(std::string_view text, size_t& position);
