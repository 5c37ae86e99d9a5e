/*
 * Parses "#" colours into channels from 0 to 1; one function reports bad text as empty, the other
 * throws.
 */
#include "engine/math/color.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace quelmora {

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t width = text.size() <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    float channels[] = {0, 0, 0, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        unsigned value = 0;
        // Both digits must be read: "1g" stops after the "1" and is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // One digit is divided by 15, so "f" and "ff" both give 1.
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color ReadHtmlColor(std::string_view text) {
    if (const std::optional<Color> color = ParseHtmlColor(text)) return *color;
    throw std::runtime_error("Not a colour: " + std::string(text));
}

}  // namespace quelmora
