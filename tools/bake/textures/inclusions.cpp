/*
 * Scatters small shapes over a map that wraps at its borders. Each speck gets its place, size and
 * chance from hashes of the seed and its index, so a recipe gives the same picture again. A shape
 * function judges points measured in radii from the speck's center, and the painter blends its
 * answer into the texels in order. The map's colors carry shading data and become bytes only at
 * the end.
 */
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "bake/textures/field.h"
#include "bake/textures/inclusions.h"
#include "bake/textures/patterns.h"

namespace quelmora {

namespace {

// Of length 1, so its dot product with a point in the unit disc stays within -1 to 1.
constexpr Vec2 TOWARDS_LIGHT{-0.6f, 0.8f};

struct Speck {
    Vec2 center;
    float radius;
    float chance;  ///< from 0 to 1, for whatever should differ from speck to speck
};

/// What a speck does at one point.
struct Mark {
    float outline;  ///< 1 on its edge
    float brightness = 1;
    float whiteness = 0;
    float glint = 0;
};

float Glow(Vec2 point, Vec2 center, float radius) {
    // The edges run downwards: full up to 0.3 of the radius, nothing from the radius on.
    return glm::smoothstep(radius, radius * 0.3f, glm::distance(point, center));
}

Vec2 Turned(Vec2 point, float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return {point.x * std::cos(angle) - point.y * std::sin(angle),
            point.x * std::sin(angle) + point.y * std::cos(angle)};
}

/// Air has a dark rim towards the light, a bright crescent away from it, and one sharp highlight.
Mark Bubble(Vec2 point, float /*chance*/) {
    const float distance = glm::length(point);
    const float rim = glm::smoothstep(0.45f, 1.0f, distance);
    const float facing = glm::dot(point, TOWARDS_LIGHT);
    const float crescent = rim * Clamp01(-facing) * 0.62f;
    // On the rim, facing runs from 1 towards the light to -1 away from it, which takes the
    // brightness from 0.5 to 1.1.
    return {distance, 1.1f - rim * (0.3f + 0.3f * facing),
            0.08f + crescent + 0.9f * Glow(point, TOWARDS_LIGHT * 0.45f, 0.3f)};
}

Mark Bead(Vec2 point, float chance) {
    const float distance = glm::length(point);
    // The root is the height of a unit sphere above the point; its clamp avoids the root of a
    // negative number outside the disc.
    const float lit =
        Clamp01(0.55f * glm::dot(point, TOWARDS_LIGHT) + 0.75f * std::sqrt(Clamp01(1 - distance * distance)));
    return {distance, 0.72f + 0.36f * lit,
            lit * (0.55f + 0.25f * chance) + 0.25f * Glow(point, TOWARDS_LIGHT * 0.45f, 0.35f)};
}

Mark Cube(Vec2 point, float chance) {
    const Vec2 local = Turned(point, chance);
    const Vec2 steep = local * local * local * local * local;
    // A level line of the sixth-power sum is a square with rounded corners. The factor shrinks it,
    // so that the corners reach only about 1.1 radii.
    const float outline = std::pow(glm::dot(steep, local), 1 / 6.0f) * 1.15f;
    // Turned back to the map's directions, so that the light keeps its side however the cube lies.
    const float bevel = glm::dot(Turned(steep, -chance), TOWARDS_LIGHT) * 2;
    return {outline, 1.05f + 0.35f * std::min(bevel, 0.0f), 0.2f + 0.25f * chance + 0.45f * std::max(bevel, -0.3f)};
}

Mark Flake(Vec2 point, float chance) {
    const Vec2 local = glm::abs(Turned(point, chance));
    const float hexagon = std::max(local.x, local.x * 0.5f + local.y * 0.866f);
    // Chance also sets the turn, so the tone is spread anew: 0.50 gives 0.5, but 0.51 gives 0.81.
    const float tone = glm::fract(chance * 31);
    return {hexagon, 0.6f + 0.8f * tone, 0.4f * tone * tone, 1};
}

using Kind = Mark (*)(Vec2 point, float chance);

Kind FindKind(const std::string& name) {
    if (name == "bubble") return Bubble;
    if (name == "bead") return Bead;
    if (name == "cube") return Cube;
    if (name == "flake") return Flake;
    throw std::runtime_error("Unknown inclusion: " + name);
}

void Paint(Tile<Color>& map, Kind kind, const Speck& speck, float strength) {
    const glm::ivec2 middle = speck.center;
    // The factor leaves room for corners, which on a flake lie at 1.155 radii, and the 2 texels
    // for the soft edge.
    const int reach = static_cast<int>(speck.radius * 1.3f) + 2;
    for (int y = middle.y - reach; y <= middle.y + reach; ++y) {
        for (int x = middle.x - reach; x <= middle.x + reach; ++x) {
            const Mark mark = kind((Vec2(x, y) - speck.center) / speck.radius, speck.chance);
            // Roughly the texels to the edge plus a half, so coverage is one half on the outline
            // and fades over one texel.
            const float inside = (1 - mark.outline) * speck.radius + 0.5f;
            Color& texel = map.At(x, y);
            texel = Lerp(texel, {mark.brightness / 2, mark.whiteness, mark.glint, texel.a}, Clamp01(inside) * strength);
            if (inside > -1) texel.a = speck.chance;  // wider than the speck, so that filtering keeps it even
        }
    }
}

}  // namespace

Pixels PaintInclusions(const nlohmann::json& scatters) {
    Tile<Color> map({0.5f, 0, 0, 0});
    std::uint32_t seed = 0;
    for (const nlohmann::json& scatter : scatters) {
        const Kind kind = FindKind(scatter.at("kind"));
        const auto [least, most] = scatter.at("radius").get<std::pair<float, float>>();
        // Without a seed of its own, a scatter takes the previous one plus 1, so inserting one can
        // move the specks of those after it.
        seed = scatter.value("seed", seed + 1);
        for (int i = 0; i < scatter.at("count"); ++i) {
            const Vec2 center = Vec2(Hash(seed, i, 0), Hash(seed, i, 1)) * static_cast<float>(TEXTURE_SIDE);
            // With radii from 2 to 10, a hash of 0.5 is cubed to 0.125 and gives a radius of 3.
            const float radius = Lerp(least, most, std::pow(Hash(seed, i, 2), 3.0f));  // most are small
            Paint(map, kind, {center, radius, Hash(seed, i, 3)}, scatter.value("strength", 1.0f));
        }
    }
    Pixels pixels(TEXTURE_SIDE, TEXTURE_SIDE);
    ForEachTexel([&](int x, int y) { pixels.At(x, y) = ToColor32(map.At(x, y)); });
    return pixels;
}

}  // namespace quelmora
