/*
 * Recognises a colour tag at the very start of a text and reports its length in bytes, with the
 * colour if it opens one. Anything malformed gives no result, so the caller can treat it as
 * ordinary text.
 */
#include "engine/text/color_tags.h"

#include <charconv>

namespace {

constexpr std::string_view OPENING = "<color=", CLOSING = "</color>";
// Limits the search for `>`, which leaves at most 24 characters between `=` and `>`.
constexpr size_t LONGEST_TAG = 32;

constexpr std::pair<std::string_view, uint32_t> NAMED_COLORS[] = {
    {"black", 0x000000}, {"blue", 0x0000FF},  {"brown", 0xA52A2A},   {"cyan", 0x00FFFF},   {"gray", 0x808080},
    {"green", 0x008000}, {"grey", 0x808080},  {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080},
    {"red", 0xFF0000},   {"white", 0xFFFFFF}, {"yellow", 0xFFFF00}};

/// Three or four channels, of one or two digits each.
std::optional<Color32> ParseHex(std::string_view digits) {
    // "F80" has one digit a channel and becomes 255, 136, 0 with full alpha, since multiplying by
    // 0x11 doubles the digit. Five digits select a width of 2 but fit neither 6 nor 8, so they are
    // refused.
    const size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    uint8_t channels[] = {0, 0, 0, UINT8_MAX};
    for (uint8_t* channel = channels; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        const char* end = digits.data() + width;
        if (std::from_chars(digits.data(), end, *channel, 16).ptr != end) return std::nullopt;
        if (width == 1) *channel *= 0x11;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color32> ParseColor(std::string_view value) {
    constexpr std::string_view WRAPPING = " \"";
    // When nothing but wrapping is left, `npos` is clamped to the size here and wraps round to 0
    // below, which leaves an empty value.
    value.remove_prefix(std::min(value.find_first_not_of(WRAPPING), value.size()));
    value = value.substr(0, value.find_last_not_of(WRAPPING) + 1);
    if (value.starts_with('#')) return ParseHex(value.substr(1));
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (name == value) return Color::Hex(rgb);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ColorTag> ReadColorTag(std::string_view text) {
    if (text.starts_with(CLOSING)) return ColorTag{CLOSING.size()};
    if (!text.starts_with(OPENING)) return std::nullopt;
    const size_t end = text.substr(0, LONGEST_TAG).find('>');
    if (end == text.npos) return std::nullopt;
    const std::optional<Color32> color = ParseColor(text.substr(OPENING.size(), end - OPENING.size()));
    return color ? std::optional(ColorTag{end + 1, color}) : std::nullopt;
}
