/*
 * Takes two kinds of picture of a loaded slime: an icon, and a blob cut to a drawn outline. For a
 * blob, the outline is inflated into a height map, whose slopes become the normals of the slime's
 * flat sheet. The photograph of that sheet is then cut to the outline, tinted, thinned and given a
 * shadow. Both kinds use the shared Slimer, so staging comes first, and changes to its material
 * and mesh must come before the photograph.
 */
#include "bake/slimes/portraits.h"

#include <cmath>
#include <numbers>

#include "bake/pieces/relief.h"
#include "bake/premultiplied.h"
#include "bake/textures/patterns.h"
#include "core/record/missing_slime_element_exception.h"
#include "slime/look/lattice.h"
#include "slime/slime_rig.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

constexpr float TAU = 2 * std::numbers::pi_v<float>;

// The guard object lives until the function returns, so it covers both Load and the frames run
// after it. The result refers to the shared Slimer, so finish with one slime before staging the
// next.
Slimer& StageSlime(Studio& studio, const std::string& name) {
    constexpr int FRAMES_UNTIL_PRESETS_SHOW = 16;
    studio.Stage([](Object& root) { BuildSlime(root); });
    const MissingSlimeElementException::Enabled missingElementsThrow;
    Slimer::Instance().Load(name);
    studio.RunFrames(FRAMES_UNTIL_PRESETS_SHOW);
    return Slimer::Instance();
}

/// Where the outline lies in the picture, in pixels.
struct Footprint {
    Vec2 middle{0};
    Vec2 reach{0};     ///< half the width and half the height
    float height = 1;  ///< of the blown-up blob at its top
};

// Counts pixels that are at least half covered: columns 20 to 99 give a middle of 59.5 and a reach
// of 39.5. The lower limit of 1 on the reach keeps the division in Across valid, even for an empty
// shape.
Footprint Measure(const Relief& shape, const Relief& height, int side) {
    Vec2 low(static_cast<float>(side));
    Vec2 high(0);
    Footprint footprint;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (shape.At(x, y) < 0.5f) continue;
            low = glm::min(low, Vec2(x, y));
            high = glm::max(high, Vec2(x, y));
            footprint.height = std::max(footprint.height, height.At(x, y));
        }
    }
    footprint.middle = (low + high) / 2.0f;
    footprint.reach = glm::max((high - low) / 2.0f, 1.0f);
    return footprint;
}

/// A point of the blob from its middle, with its reach as 1.
Vec2 Across(const Footprint& footprint, int x, int y) { return (Vec2(x, y) - footprint.middle) / footprint.reach; }

/// A thumb pressed in a little above the middle: a hollow with a raised lip and the whorl of its print.
float ThumbPrint(const Footprint& footprint, int x, int y) {
    const float radius = 0.36f * std::min(footprint.reach.x, footprint.reach.y);
    const Vec2 offset = Vec2(x, y) - (footprint.middle + Vec2(0.14f, -0.16f) * footprint.reach);
    const float r = glm::length(offset * Vec2(1.2f, 0.85f)) / radius;
    const float hollow = -0.42f * radius * std::exp(-r * r * 1.4f);
    // The lip peaks at r = 1.2, where the hollow has shrunk to about -0.056 radius, so a raised
    // edge of about 0.064 radius remains.
    const float lip = 0.12f * radius * std::exp(-std::pow((r - 1.2f) / 0.32f, 2.0f));
    const float whorl = 1.1f * std::sin(r * radius / 1.9f) * (1 - glm::smoothstep(0.5f, 0.95f, r));
    return hollow + lip + whorl;
}

/// Fine fibres that run along slow eddies.
float Fibres(int x, int y, int side) {
    const Vec2 uv = Vec2(x, y) / static_cast<float>(side);
    const float turn = 1.4f * Noise(uv, {.cells = glm::ivec2(2), .seed = 7});
    const Vec2 along(std::cos(turn), std::sin(turn));
    const Vec2 strand = Vec2(glm::dot(uv, along), glm::dot(uv, Vec2(-along.y, along.x)));
    // Cells of 3 along and 120 across draw the noise out into strands. Turned coordinates can
    // leave the range 0 to 1, so fract wraps them back.
    return 0.9f * Noise(glm::fract(strand), {.cells = {3, 120}, .seed = 11});
}

/// Rings that spread from the middle, `wavelength` pixels apart and weaker towards the rim.
float Rings(const Footprint& footprint, int x, int y, float wavelength, float amount) {
    const float r = glm::length(Across(footprint, x, y));
    // Measured along the shorter reach, so a wide blob gets oval rings: with a reach of 120 by 80,
    // a wavelength of 48 stays 48 along y and becomes 72 along x.
    const float pixels = r * std::min(footprint.reach.x, footprint.reach.y);
    return amount * std::sin(TAU * pixels / wavelength) * (1 - glm::smoothstep(0.5f, 1.1f, r)) *
           glm::smoothstep(0.05f, 0.3f, r);
}

// Patterns are added only where the blob has height, as h > 0 counts as 1 or 0; otherwise the
// empty ground would get slopes too.
Relief Shaped(const Relief& height, const Footprint& footprint, BlobSurface surface, int side) {
    switch (surface) {
        case BlobSurface::Dented:
            return height.Changed([&](int x, int y, float h) { return h + ThumbPrint(footprint, x, y) * (h > 0); });
        case BlobSurface::Fibrous:
            return height.Changed([&](int x, int y, float h) { return h + Fibres(x, y, side) * (h > 0); });
        case BlobSurface::Watery:
            return height.Changed(
                [&](int x, int y, float h) { return h + Rings(footprint, x, y, 26, 1.8f) * (h > 0); });
        case BlobSurface::Jelly:
            return height.Changed(
                [&](int x, int y, float h) { return h + Rings(footprint, x, y, 48, 2.4f) * (h > 0); });
        default: return height;
    }
}

// Scales the staged slime's own values in place, so glossier slimes stay glossier than others;
// Milky takes translucency down to 0.
void Refinish(Material& material, BlobSurface surface) {
    const auto scale = [&material](const char* name, float factor) {
        material.SetFloat(name, material.GetFloat(name) * factor);
    };
    switch (surface) {
        case BlobSurface::Fibrous: scale("_Glossiness", 0.3f); break;
        case BlobSurface::Dented: scale("_Glossiness", 0.5f); break;
        case BlobSurface::Milky: scale("_Translucency", 0); break;
        default: break;
    }
}

/// The sheet stays flat and is only lit as a blob is, so that its pattern isn't stretched.
void BendNormals(Mesh& sheet, const Relief& height, int side) {
    // The sheet's arrays are indexed without being resized, so each must already hold
    // Lattice::COUNT entries.
    constexpr float PLUMPNESS = 0.8f;
    constexpr float STEEPEST = 1.7f;
    for (int i = 0; i < Lattice::COUNT; ++i) {
        const Vec2 place = Lattice::Place(i % Lattice::SIDE, i / Lattice::SIDE) / Grid::SIZE + 0.5f;
        const glm::ivec2 pixel = glm::round(place * static_cast<float>(side - 1));
        const Vec2 slope = PLUMPNESS * height.Slope(pixel.x, pixel.y);
        sheet.vertices[i] = Vec3((place - 0.5f) * Grid::SIZE, 0);
        // Shortens slopes beyond STEEPEST but keeps their direction: a length of 3.4 is halved to
        // 1.7, while 0.85 stays. Without it, the steep rim would turn its normals almost edge-on.
        sheet.normals[i] = glm::normalize(Vec3(-slope / std::max(glm::length(slope) / STEEPEST, 1.0f), -1));
        sheet.uvs[i] = place;
        sheet.extras[i] = {place, 0, 1};
    }
}

/// How much of the card shows through the middle of the blob, where it is thick.
float SeeThrough(BlobSurface surface) {
    switch (surface) {
        case BlobSurface::Glassy: return 0.72f;
        case BlobSurface::Watery: return 0.7f;
        case BlobSurface::Jelly: return 0.3f;
        default: return 0;
    }
}

float Brightness(Color color) { return 0.3f * color.r + 0.55f * color.g + 0.15f * color.b; }

/// Light that the blob gathers and lets through, low and away from the lamp.
float Caustic(const Footprint& footprint, int x, int y) {
    const Vec2 offset = Across(footprint, x, y) - Vec2(0.22f, 0.38f);
    return std::exp(-glm::dot(offset, offset) / 0.09f);
}

/// The warm print of a palm and four fingers.
float HandPrint(const Footprint& footprint, int x, int y) {
    const Vec2 p = Across(footprint, x, y) - Vec2(-0.05f, 0.08f);
    const auto capsule = [p](Vec2 from, Vec2 to, float radius) {
        const Vec2 line = to - from;
        // Clamping t to the ends of the line gives the capsule round caps. The two ends must
        // differ, or this divides by zero.
        const float t = Clamp01(glm::dot(p - from, line) / glm::dot(line, line));
        return 1 - glm::smoothstep(radius * 0.6f, radius, glm::length(p - from - line * t));
    };
    float print = capsule({-0.08f, 0.12f}, {0.08f, 0.1f}, 0.3f);
    const Vec2 knuckles[] = {{-0.28f, -0.12f}, {-0.1f, -0.2f}, {0.08f, -0.2f}, {0.25f, -0.12f}};
    const Vec2 tips[] = {{-0.42f, -0.48f}, {-0.14f, -0.62f}, {0.14f, -0.6f}, {0.4f, -0.44f}};
    // The largest value wins, so overlapping parts join without going above 1.
    for (int i = 0; i < 4; ++i) print = std::max(print, capsule(knuckles[i], tips[i], 0.1f));
    return std::max(print, capsule({0.28f, 0.25f}, {0.58f, 0.02f}, 0.11f));
}

Color Surfaced(Color slime, BlobSurface surface, const Footprint& footprint, int x, int y) {
    switch (surface) {
        case BlobSurface::Milky: {
            // Cream lifts the colour and evens it out.
            const Color cream = Lerp(slime, Color{1, 0.98f, 0.95f, 1}, 0.3f);
            const float grey = Brightness(cream) * 1.05f;
            return Lerp(cream, Color{grey, grey, grey, 1}, 0.15f);
        }
        case BlobSurface::Heat: {
            Hsv warm = ToHsv(slime);
            // Hue is a circle of length 1: 0.9 becomes 0.16.
            warm.h = std::fmod(warm.h + 0.26f, 1.0f);
            warm.s *= 0.85f;
            warm.v = std::min(warm.v * 1.15f, 1.0f);
            return Lerp(slime, ToColor(warm), HandPrint(footprint, x, y));
        }
        default: return slime;
    }
}

// Here `height` must be the plain blown-up shape, without a surface pattern, because thickness is
// judged against footprint.height, which was measured from that same map.
Pixels CutOut(Pixels picture, const Relief& shape, const Relief& height, const Footprint& footprint,
              BlobSurface surface) {
    constexpr Color SHADOW = Color::Rgb(0x4A2A5C) * 0.3f;
    constexpr int SHADOW_BLUR = 5;
    constexpr int SHADOW_DROP = 7;
    const Relief shadow = shape.Blurred(SHADOW_BLUR);
    const Relief depth = shape.Blurred(2);
    const float seeThrough = SeeThrough(surface);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // A deeper rim keeps a pale slime apart from a pale card.
            const Color lit = Surfaced(ToColor(picture.At(x, y)).WithAlpha(1), surface, footprint, x, y);
            // Blurred coverage is about 0.5 on a straight edge and 1 well inside, so the weight
            // runs from 0 to 1 across the rim. Squaring darkens weak channels most: 0.8 becomes
            // 0.54 and 0.2 becomes 0.03, which deepens the colour.
            Color slime = Lerp((lit * lit * 0.85f).WithAlpha(1), lit, depth.At(x, y) * 2 - 1);
            float body = shape.At(x, y);
            if (seeThrough > 0) {
                // Thin edges and glints stay solid; light gathers in a pool low in the blob.
                const float thickness = glm::smoothstep(3.0f, 0.3f * footprint.height, height.At(x, y));
                const float glint = glm::smoothstep(0.75f, 0.95f, Brightness(lit));
                const float caustic = Caustic(footprint, x, y);
                slime = Lerp(slime, (lit * 1.3f + Color{0.2f, 0.2f, 0.2f, 0}).WithAlpha(1), 0.8f * caustic);
                // A thick spot of a glassy blob keeps 1 - 0.72 = 0.28 of its cover; a full glint
                // or caustic restores all of it.
                body *= 1 - seeThrough * thickness * (1 - glint) * (1 - caustic);
            }
            Color shade = SHADOW * shadow.At(x, y + SHADOW_DROP);
            // Both colours carry the alpha shade.a, so the mix tints the shadow with the slime
            // without changing its density.
            if (seeThrough > 0) shade = Lerp(shade, (lit * 0.45f).WithAlpha(1) * shade.a, 0.6f);
            const Color cut = Over(slime * body, shade);
            picture.At(x, y) = ToColor32(Straightened(cut));
        }
    }
    return picture;
}

}  // namespace

Pixels PhotographIcon(Studio& studio, const std::string& slime, int side) {
    // Rendered at twice the side because Resolve halves it, which also smooths the edges.
    return Resolve(StageSlime(studio, slime).Look().RenderSlimeIcon(2 * side)->GetPixels());
}

Pixels PhotographBlob(Studio& studio, const std::string& slime, const Svg& outline, BlobSurface surface, int side) {
    constexpr float PATTERN_SHARE = 0.3f;  // of the sheet's whole pattern
    constexpr float FOLD_DEPTH = 0.45f;

    Slimer& slimer = StageSlime(studio, slime);
    slimer.Decorations().ClearChildren();
    Material& material = *slimer.Look().MainMaterial();
    // A smaller scale repeats the pattern less, so it shows about 3.3 times as large.
    material.textureScale *= PATTERN_SHARE;
    material.SetFloat("_BumpScale", material.GetFloat("_BumpScale") * FOLD_DEPTH);
    Refinish(material, surface);

    const Relief shape(outline.Render({side, side}));
    // With a bevel as wide as the picture, the blob hardly levels off and stays round all over.
    // Measure needs this map before Shaped adds a pattern.
    const Relief blown = shape.Inflated(static_cast<float>(side)).Blurred(4);
    const Footprint footprint = Measure(shape, blown, side);
    const Relief height = Shaped(blown, footprint, surface, side);
    // Writes into the mesh that the renderer draws, so it must come before Photograph.
    BendNormals(*slimer.Look().GetRenderer().mesh, height, side);
    return CutOut(studio.Photograph(side, Grid::SIZE.y / 2), shape, blown, footprint, surface);
}

}  // namespace quelmora
