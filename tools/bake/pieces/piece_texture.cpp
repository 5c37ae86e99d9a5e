#include "bake/pieces/piece_texture.h"

#include <cmath>

#include "bake/pieces/relief.h"
#include "bake/premultiplied.h"

namespace quelmora {

namespace {

constexpr int SIDE = 320;  ///< twice that of the texture

// These two mirror piece.frag.
constexpr float FULL_TINT_GREY = 0.86f;
constexpr float OWN_COLOR_GAIN = 8;

struct Shadow {
    int blur;
    glm::ivec2 offset;
};
constexpr Shadow ON_SLIME{12, {4, -10}};
constexpr Shadow ON_LUMP{4, {2, -4}};
constexpr float ON_LUMP_DARKNESS = 0.3f;

// Here z points at the viewer.
const Vec3 KEY_LIGHT = glm::normalize(Vec3(-0.45f, 0.6f, 0.75f));
const Vec3 KEY_MIRROR = glm::normalize(Vec3(-0.29f, 0.38f, 0.88f));
const Vec3 BOUNCE_MIRROR = glm::normalize(Vec3(0.5f, -0.66f, 0.55f));

/// From 0 where the surface faces `widest` (a cosine) or further away from `direction`, to 1 at `narrowest`.
float Facing(Vec3 normal, Vec3 direction, float widest, float narrowest) {
    return glm::smoothstep(widest, narrowest, glm::dot(normal, direction));
}

/// Premultiplied.
Color Shade(Color paint, Vec3 normal, const PieceFinish& finish) {
    const float bounce = Facing(normal, BOUNCE_MIRROR, 0.72f, 1);
    const float solidLight = 0.72f + 0.38f * glm::dot(normal, KEY_LIGHT) + 0.1f * bounce;
    const float clearLight = 0.48f + 0.54f * normal.z + 0.42f * bounce;  // a lens gathers light on its far side
    const float light = Clamp01(Lerp(solidLight, clearLight, 4 * finish.clarity));

    // Shade deepens a colour instead of greying it.
    const Vec3 albedo(paint.r, paint.g, paint.b);
    const Hsv hsv = ToHsv(paint);
    const Vec3 ownColor = albedo * light * (light + (1 - light) * 1.5f * albedo);
    const Vec3 body = Lerp(albedo * light * FULL_TINT_GREY, ownColor, hsv.s * hsv.v * OWN_COLOR_GAIN);

    const float glint = Facing(normal, KEY_MIRROR, 0.962f, 0.985f);
    const float sheen = 0.25f * Facing(normal, KEY_MIRROR, 0.8f, 1) + (0.1f + 0.7f * finish.clarity) * bounce * bounce;
    const float highlight = finish.gloss * std::max(glint, sheen);
    const Vec3 color = Lerp(body, Vec3(1), highlight);
    const float opacity = Lerp(1 - finish.clarity * normal.z, 1.0f, highlight);
    return Color{color.r, color.g, color.b, 1} * (paint.a * opacity);
}

template <class Painter>
void Repaint(Pixels& canvas, Painter paint) {
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) canvas.At(x, y) = ToColor32(paint(x, y, ToColor(canvas.At(x, y))));
    }
}

void AddLump(Pixels& canvas, const Pixels& lump, const PieceFinish& finish) {
    const Relief shape(lump);
    const Relief height = shape.Inflated(finish.bevel * SIDE / 100).Blurred(1);
    const Relief shadow = shape.Blurred(ON_LUMP.blur);
    Repaint(canvas, [&](int x, int y, Color below) {
        const float darkness = ON_LUMP_DARKNESS * shadow.At(x - ON_LUMP.offset.x, y - ON_LUMP.offset.y);
        const Color shaded = (below * (1 - darkness)).WithAlpha(below.a);
        if (shape.At(x, y) == 0) return shaded;
        // A clear lump replaces what it covers, or the overlaps would be denser than the rest.
        const Vec3 normal = glm::normalize(Vec3(-finish.puff * height.Slope(x, y), 1));
        return Shade(ToColor(lump.At(x, y)), normal, finish) + shaded * (1 - shape.At(x, y));
    });
}

/// The outline fades into the slime as if that had crept over it, and a shadow lies around it.
void SinkIntoSlime(Pixels& canvas, const Relief& shape, const PieceFinish& finish) {
    const Relief depth = shape.Blurred(2);
    const Relief shadow = shape.Blurred(ON_SLIME.blur);
    Repaint(canvas, [&](int x, int y, Color piece) {
        const float darkness = finish.shadow * shadow.At(x - ON_SLIME.offset.x, y - ON_SLIME.offset.y);
        const float bare = glm::smoothstep(0.1f, 0.9f, depth.At(x, y));
        return Over(piece * bare, BLACK.WithAlpha(darkness * (1 - bare * shape.At(x, y))));
    });
}

}  // namespace

Pixels PaintPiece(const Svg& art, const PieceFinish& finish) {
    const auto lumpId = [](int number) { return "#lump" + std::to_string(number); };
    if (!art.HasElement(lumpId(1))) throw std::runtime_error("The art has no group named lump1");

    Pixels canvas(SIDE, SIDE);
    for (int number = 1; art.HasElement(lumpId(number)); ++number) {
        AddLump(canvas, art.Render({SIDE, SIDE}, lumpId(number)), finish);
    }
    SinkIntoSlime(canvas, Relief(art.Render({SIDE, SIDE})), finish);
    return Resolve(canvas);
}

}  // namespace quelmora
