#pragma once

#include <cstdint>

#include "engine/core/maths.h"

/// A colour of four bytes, as files and vertices hold it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

/// A colour with channels from 0 to 1 and straight alpha. Converts to and from `Color32` by itself.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr Color(Color32 c) : Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f) {}

    /// An opaque colour written as 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb) {
        return Color32{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
    }

    constexpr operator Color32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }

private:
    // Adding a half rounds to the nearest byte, as the channel is never negative once clamped.
    static constexpr uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(Clamp01(channel) * 255.0f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    }
};

namespace Colors {
inline constexpr Color WHITE{1, 1, 1}, BLACK{0, 0, 0}, CLEAR{0, 0, 0, 0};
inline constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};
}  // namespace Colors
