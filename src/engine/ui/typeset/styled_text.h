#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace quelmora {

struct TextStyle {
    float size = 0;
    bool isBold = false;
    std::optional<Color> color;

    bool operator==(const TextStyle&) const = default;
};

struct StyledChar {
    char32_t code;
    TextStyle style;
};

using StyledText = std::vector<StyledChar>;

/// No screen holds more, so the rest of a longer text is never looked at.
constexpr std::size_t MAX_TEXT_LENGTH = 4000;

/// Decodes UTF-8; whatever is not valid becomes the replacement character.
StyledText ReadPlainText(std::string_view utf8, const TextStyle& base);

/// Also obeys `<b>`, `<size=N>` and `<color=#RRGGBB>` with their closing tags. Any other tag stays in the text.
StyledText ReadRichText(std::string_view utf8, const TextStyle& base);

}  // namespace quelmora
