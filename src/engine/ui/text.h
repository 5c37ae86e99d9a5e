#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace quelmora {

enum class TextAlign { Left, Center, Right };

/// UTF-8 in logical order: each line is put into visual order as it is laid out.
/// It wraps at the rectangle's width, is centred in its height, and shrinks until it fits.
class Text : public Graphic {
public:
    Text(std::string text, float fontSize) : text(std::move(text)), fontSize(fontSize) {}

    std::string text;
    float fontSize;
    TextAlign align = TextAlign::Center;
    bool isRichText = false;
};

}  // namespace quelmora
