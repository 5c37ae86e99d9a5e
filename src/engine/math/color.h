#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/vectors.h"

namespace quelmora {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color CLEAR{0, 0, 0, 0};

/// A colour as a texture stores it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

constexpr Color32 ToColor32(Color color) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>((value > 0 ? std::min(value, 1.0f) : 0) * 255 + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

constexpr Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

/// Hue, saturation and value, each from 0 to 1.
struct Hsv {
    float h = 0, s = 0, v = 0;
};

// Both conversions are inline and free of branches, because a re-tint runs them over every texel.
inline Hsv ToHsv(Color color) {
    const float value = std::max(color.r, std::max(color.g, color.b));
    const float range = value - std::min(color.r, std::min(color.g, color.b));
    const float rise = value == color.r ? color.g - color.b : value == color.g ? color.b - color.r : color.r - color.g;
    const float sector = value == color.r ? 0.0f : value == color.g ? 2.0f : 4.0f;
    const float hue = (sector + rise / (range > 0 ? range : 1)) / 6;
    return {hue < 0 ? hue + 1 : hue, range / (value > 0 ? value : 1), value};
}

/// Saturation and value beyond 1 are not clamped.
inline Color ToColor(Hsv hsv) {
    const auto channel = [hsv](float offset) {
        const float turn = hsv.h * 6 + offset;
        const float sector = turn >= 6 ? turn - 6 : turn;
        return hsv.v * (1 - hsv.s * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

/// Reads "#" and 3, 4, 6 or 8 hexadecimal digits.
std::optional<Color> ParseHtmlColor(std::string_view text);
/// The same for authored data, in which anything else is a mistake: throws `std::runtime_error`.
Color ReadHtmlColor(std::string_view text);

}  // namespace quelmora
