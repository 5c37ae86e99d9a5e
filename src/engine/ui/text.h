#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/ui/graphic.h"
#include "engine/ui/typeset/text_layout.h"

namespace quelmora {

/// UTF-8 in logical order: each line is put into visual order as it is laid out.
/// It wraps at the rectangle's width, is centred in its height, and shrinks until it fits.
class Text : public Graphic {
public:
    Text(std::string text, float fontSize) : text(std::move(text)), fontSize(fontSize) {}

    /// Worked out again only when something has changed. Needs a canvas.
    const TextLayout& Layout();

    /// How it would be laid out in a rectangle of that size. Needs a canvas.
    TextLayout LayoutIn(Vec2 size) const;

    void Paint(const PaintContext& context, UiMesh& mesh) override;

    std::string text;
    float fontSize;
    TextAlign align = TextAlign::Center;
    bool wraps = true;
    bool balancesLines = false;  ///< see `TextBox`
    bool isBold = false;
    bool isRichText = false;  ///< obeys `<b>`, `<size=N>` and `<color=#RRGGBB>`

    /// A border that keeps the letters legible on any ground. It hangs a little low, like a shadow.
    std::optional<Color> outline;

private:
    std::string laidOutText;
    std::tuple<float, bool, bool, TextBox> laidOutSettings;
    TextLayout layout;
};

}  // namespace quelmora
