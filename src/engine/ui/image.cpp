/*
 * Fills a mesh with an optional shadow and then the image itself, as nine slices, a rounded box or
 * a single quad. All three shapes pass through the same vertexAt, which tints a point and moves it
 * to pixels. PictureArea says where one copy of the picture lies, and texture coordinates are
 * measured from there.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/draw/paint_context.h"
#include "engine/ui/draw/rounded_box.h"

namespace quelmora {

namespace {

/// The four lines, in each direction, that cut a rectangle into nine.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 border) {
    return {rect.min, rect.min + border, rect.max - border, rect.max};
}

template <class MakeVertex>
void AddNineSlices(UiMesh& mesh, const Rect& area, Vec2 border, Vec2 pictureSize, MakeVertex vertexAt) {
    // Borders wider than half the area are cut down so that opposite ones don't overlap: 20 units
    // at each side of a width of 30 become 15, and the middle column is empty.
    const auto lines = SliceLines(area, glm::min(border, area.Size() / 2.0f));
    // Both are in units, so a border of 10 on a picture 40 wide cuts it at 0.25 and 0.75.
    const auto uv = SliceLines({{0, 0}, {1, 1}}, border / pictureSize);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [row, column](const std::array<Vec2, 4>& cuts) {
                return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            };
            mesh.AddQuad(cell(lines), cell(uv), vertexAt);
        }
    }
}

}  // namespace

void Image::Paint(const PaintContext& context, UiMesh& mesh) {
    mesh.ink.picture = texture.get();
    mesh.ink.tintsLikeAPiece = texture && tintsLikeAPiece;
    // Has to come first, as later triangles of the mesh are meant to lie over it.
    if (!texture && shadow.color.a > 0) PaintShadow(context, mesh);

    const Rect picture = PictureArea(context.rect);
    const Rect area = preserveAspect ? picture : context.rect;

    // Goes outside 0 to 1 where the area is larger than the picture: a tile 50 wide, centred in
    // 100, runs from -0.5 to 1.5. A cropped picture 200 wide in the same area shows only 0.25 to
    // 0.75.
    const auto uvAt = [&](Vec2 point) { return (point - picture.min) / picture.Size(); };
    const auto vertexAt = [&](Vec2 point, Vec2 uv, float opacity = 1) {
        Color tint = color * Lerp(bottomTint, WHITE, (point.y - area.min.y) / area.Size().y);
        tint.a *= context.alpha * opacity;
        return UiVertex{context.ToPixels(point), uv, ToColor32(tint)};
    };

    if (texture && sliceBorder != Vec2(0)) {
        AddNineSlices(mesh, area, sliceBorder, Vec2(texture->Size()) / TEXELS_PER_UNIT, vertexAt);
    } else if (cornerRadius > 0 || ringWidth > 0 || softness > 0 || !context.IsUpright()) {
        // A turned image comes here even with square corners, because the plain quad has no
        // smoothed rim. At 2 pixels to the unit, a pixel is 0.5 units.
        const RoundedBox box{area, cornerRadius, ringWidth, softness, 1.0f / context.Scale()};
        box.AddTo(mesh, [&](Vec2 point, float opacity) { return vertexAt(point, uvAt(point), opacity); });
    } else {
        mesh.AddQuad(area, {uvAt(area.min), uvAt(area.max)}, vertexAt);
    }
}

void Image::PaintShadow(const PaintContext& context, UiMesh& mesh) const {
    const Vec2 drop{0, shadow.drop};
    // The hollow middle begins one softness inside the shadow's edge. With a softness of 6 and a
    // drop of 4, its lower side is still 2 units above the image's, so the image hides it.
    const RoundedBox box{.area = Shifted(context.rect, -drop),
                         .radius = cornerRadius,
                         .softness = shadow.softness,
                         .pixel = 1.0f / context.Scale(),
                         .isHollow = true};
    const float alpha = shadow.color.a * color.a * context.alpha;
    box.AddTo(mesh, [&](Vec2 point, float opacity) {
        return UiVertex{context.ToPixels(point), {}, ToColor32(shadow.color.WithAlpha(alpha * opacity))};
    });
}

// Where one whole copy of the picture lies.
Rect Image::PictureArea(const Rect& rect) const {
    if (!texture || !(preserveAspect || cropsToFill || isTiled)) return rect;
    // A side of 0 texels counts as 1, since the next line divides by the size.
    const Vec2 ownSize = Vec2(glm::max(texture->Size(), 1)) / TEXELS_PER_UNIT;
    const Vec2 stretch = rect.Size() / ownSize;
    // A picture of 100 by 50 units in a square of 100 has stretches of 1 and 2: fitting gives 100
    // by 50, covering 200 by 100.
    const float scale = preserveAspect ? std::min(stretch.x, stretch.y)
                        : cropsToFill  ? std::max(stretch.x, stretch.y)
                                       : 1;
    const Vec2 half = ownSize * scale / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace quelmora
