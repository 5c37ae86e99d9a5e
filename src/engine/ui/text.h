#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/typeset/text_layout.h"

namespace quelmora {

/// UTF-8 in logical order: each line is put into visual order as it is laid out.
/// It wraps at the rectangle's width, is centred in its height, and shrinks until it fits.
class Text : public Graphic {
public:
    Text(std::string text, float fontSize) : text(std::move(text)), fontSize(fontSize) {}

    /// How much of the rectangle the text takes up. Needs a canvas.
    Vec2 UsedSize() { return Layout().size; }

    void Paint(const PaintContext& context, UiMesh& mesh) override;

    std::string text;
    float fontSize;
    TextAlign align = TextAlign::Center;
    bool wraps = true;
    bool isRichText = false;  ///< obeys `<b>`, `<size=N>` and `<color=#RRGGBB>`

    /// A border that keeps the letters legible on any ground. It hangs a little low, like a shadow.
    std::optional<Color> outline;

private:
    struct Source {
        std::string text;
        float fontSize = 0;
        bool isRichText = false;
        TextBox box;
    };

    const TextLayout& Layout();

    Source laidOut;
    TextLayout layout;
};

}  // namespace quelmora
