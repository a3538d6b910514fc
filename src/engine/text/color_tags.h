#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

/// <color=...> or </color> in rich text.
struct ColorTag {
    size_t length;
    std::optional<Color32> color;  ///< None for the closing tag.
};

/// The tag that `text` begins with, if it begins with a well-formed one.
std::optional<ColorTag> ReadColorTag(std::string_view text);
