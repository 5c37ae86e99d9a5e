#pragma once

#include "engine/ui/typeset/styled_text.h"

namespace quelmora {

class Font;

enum class TextAlign { Left, Center, Right };

struct TextBox {
    Vec2 size{};
    TextAlign align = TextAlign::Center;
    bool wraps = true;
    /// Wrapped lines are made as even as they can be without taking another line, so that no word stands alone.
    bool balancesLines = false;

    bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
    char32_t code;
    TextStyle style;  ///< with the size that it has shrunk to
    Vec2 pen;         ///< from the centre of the box
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< line by line from the top, each from left to right
    Vec2 size{};                      ///< of the part of the box that is used
    Vec2 end{};                       ///< where a caret stands after the last character

    /// Whether the text broke onto a second line.
    bool TakesMoreThanOneLine() const;
};

/// Wraps the text at spaces, or between Chinese, Japanese or Korean characters where no space on the line allows it,
/// shrinks it until it fits the box and centres it in the box's height.
/// What doesn't fit even at the smallest size is cut off with an ellipsis.
TextLayout LayOutText(const StyledText& text, const TextBox& box, Font& font);

}  // namespace quelmora
