#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace quelmora {

struct Shadow {
    Color color = CLEAR;
    float softness = 0;
    float drop = 0;  ///< no more than the softness
};

/// A picture tinted by the colour, or just the colour.
class Image : public Graphic {
public:
    /// Interface art is baked with this many texels to the unit.
    static constexpr float TEXELS_PER_UNIT = 2;

    explicit Image(TexturePtr texture = nullptr) : texture(std::move(texture)) {}

    void Paint(const PaintContext& context, UiMesh& mesh) override;

    TexturePtr texture;
    Color bottomTint = WHITE;  ///< multiplies the colour at the lower edge, fading out towards the upper one

    float cornerRadius = 0;  ///< with a smooth edge; half the shorter side or more makes a pill or a disc
    float ringWidth = 0;     ///< above 0, only a band this wide inside the edge is drawn
    float softness = 0;      ///< blurs the edge this far to each side, for a glow
    Shadow shadow;           ///< under an opaque image without a texture

    // At most one of these; with none, the picture is stretched over the rectangle.
    bool preserveAspect = false;  ///< as large as fits inside
    bool cropsToFill = false;     ///< as small as covers it
    bool isTiled = false;         ///< repeated at its own size; the texture must wrap
    Vec2 sliceBorder{0};          ///< this many units at each side keep their size, and the middle stretches

    /// The picture is a decoration piece's: the colour takes its greys and leaves its highlights and its own colours,
    /// as on the slime, instead of darkening all of it.
    bool tintsLikeAPiece = false;

private:
    void PaintShadow(const PaintContext& context, UiMesh& mesh) const;
    Rect PictureArea(const Rect& rect) const;
};

}  // namespace quelmora
