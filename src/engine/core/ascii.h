#pragma once

#include <algorithm>
#include <string_view>

/// Whether `a` and `b` are the same but for the case of ASCII letters, as names of fonts and HTTP headers compare.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}
