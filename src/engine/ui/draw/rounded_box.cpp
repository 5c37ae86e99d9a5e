/*
 * Turns a box into closed contours, beginning with a transparent one just outside the edge, and
 * joins each to the next with quads whose colours blend between them. All contours of a box have
 * the same number of vertices in the same order, so vertices that belong together lie a fixed
 * count apart and can be joined by index alone.
 */
#include "engine/ui/draw/rounded_box.h"

#include <cmath>
#include <numbers>

namespace quelmora {

namespace {

// The square root of a corner's radius in pixels, times this, keeps its chords within a fifth of a pixel of the arc.
constexpr float SEGMENTS_PER_ROOT_PIXEL = 1.25f;
constexpr int MAX_SEGMENTS = 24;
constexpr int MAX_SOFT_SEGMENTS = 9;
constexpr int SOFT_BANDS = 4;

/// A closed line that runs at one distance inside the edge.
struct Contour {
    Vec2 inset;
    float opacity;
};

std::vector<Contour> ContoursOf(const RoundedBox& box, bool isSoft) {
    const Vec2 half = box.pixel / 2.0f;
    if (box.ringWidth > 0) {
        // A ring thinner than a pixel is widened to one, or its two fades would cross: with a
        // pixel of 1 and a width of 0.2, the insets are -0.5, 0.5, 0.5 and 1.5.
        const Vec2 inner = glm::max(Vec2(box.ringWidth), box.pixel);
        return {{-half, 0}, {half, 1}, {inner - half, 1}, {inner + half, 0}};
    }
    if (!isSoft) return {{-half, 0}, {half, 1}};

    std::vector<Contour> contours;
    for (int band = 0; band <= SOFT_BANDS; ++band) {
        const float depth = static_cast<float>(band) / SOFT_BANDS;
        // A softness of 8 gives insets of -8, -4, 0, 4 and 8, with opacities of 0, 0.16, 0.5, 0.84
        // and 1.
        contours.push_back({Vec2(box.softness * (2 * depth - 1)), glm::smoothstep(0.0f, 1.0f, depth)});
    }
    return contours;
}

/// From +x to +y.
std::vector<Vec2> QuarterCircle(int segments) {
    std::vector<Vec2> directions;
    for (int i = 0; i <= segments; ++i) {
        const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(segments);
        directions.emplace_back(std::cos(angle), std::sin(angle));
    }
    return directions;
}

}  // namespace

void RoundedBox::AddTo(UiMesh& mesh, const MakeVertex& vertexAt) const {
    const Vec2 halfSize = area.Size() / 2.0f;
    const bool isSoft = softness > pixel.x;
    const float cornerRadius = std::min({std::max(radius, softness), halfSize.x, halfSize.y});
    // A radius of 64 pixels asks for 8 * 1.25 = 10 segments. At least one is needed, as
    // QuarterCircle divides by the number.
    const int wanted = static_cast<int>(std::sqrt(cornerRadius / pixel.x) * SEGMENTS_PER_ROOT_PIXEL);
    const std::vector<Vec2> arc = QuarterCircle(std::clamp(wanted, 1, isSoft ? MAX_SOFT_SEGMENTS : MAX_SEGMENTS));

    // Every contour runs anticlockwise from the top: down the left side, then up the right side.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Contour& contour : ContoursOf(*this, isSoft)) {
        // An inset deeper than the box stops at its centre instead of turning the contour inside
        // out.
        const Vec2 reach = glm::max(halfSize - contour.inset, 0.0f);
        const Vec2 bend = glm::clamp(cornerRadius - contour.inset, Vec2(0), reach);
        for (const Vec2 corner : {Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1)}) {
            for (const Vec2 step : arc) {
                // The arc is mirrored where the signs of the corner differ, or it would run
                // clockwise there.
                const Vec2 direction = corner.x == corner.y ? step : Vec2(step.y, step.x);
                const Vec2 point = area.Center() + corner * (reach - bend + bend * direction);
                mesh.vertices.push_back(vertexAt(point, contour.opacity));
            }
        }
    }

    const auto count = static_cast<std::uint32_t>(arc.size() * 4);
    const auto innermost = static_cast<std::uint32_t>(mesh.vertices.size()) - count;
    for (std::uint32_t outer = first; outer < innermost; outer += count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t next = (i + 1) % count;
            mesh.Join(outer + i, outer + next, outer + count + next, outer + count + i);
        }
    }
    if (ringWidth > 0 || isHollow) return;
    // The first and last vertices lie level at the top, so stepping inwards from both ends fills
    // the middle with quads from top to bottom.
    for (std::uint32_t left = innermost, right = innermost + count - 1; left + 1 < right; ++left, --right) {
        mesh.Join(left, left + 1, right - 1, right);
    }
}

}  // namespace quelmora
