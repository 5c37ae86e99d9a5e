/*
 * Keeps a depth for each lattice point, apart from the sheet's own shape. Press deepens the points
 * near a finger's latest stroke, and Heal shrinks all depths a little toward 0.
 */
#include "slime/look/finger_marks.h"

#include <cmath>

namespace quelmora {

void FingerMarks::Press(const Stroke& stroke, const SlimeParameters& feel) {
    constexpr float REACH_PER_RADIUS = 0.75f;
    constexpr float DEPTH_PER_STRENGTH = 1.25f;
    constexpr float SINKING_RATE = 0.6f;
    constexpr float LEAST_SQUARED_WAY = 1e-6f;
    const float reach = feel.fingerRadius * REACH_PER_RADIUS;
    // Written as a negation so that values that aren't numbers are turned away too. A reach of 0
    // would be divided by below.
    if (stroke.isLifted || !(reach > 0 && feel.fingerPressStrength > 0)) return;

    const float fullDepth = std::min(feel.fingerPressStrength, 1.0f) * DEPTH_PER_STRENGTH;
    const Vec2 way = stroke.now - stroke.last;
    // The lower limit avoids dividing by 0 for a finger at rest; the stroke then acts as a single
    // point.
    const Vec2 along = way / std::max(glm::dot(way, way), LEAST_SQUARED_WAY);
    // Corners takes places outside to the edge, so the loops stay within the lattice.
    const int first = Lattice::Corners(glm::min(stroke.last, stroke.now) - reach).points.front();
    const int last = Lattice::Corners(glm::max(stroke.last, stroke.now) + reach).points.back();
    for (int y = first / Lattice::SIDE; y <= last / Lattice::SIDE; ++y) {
        for (int x = first % Lattice::SIDE; x <= last % Lattice::SIDE; ++x) {
            const Vec2 fromStart = Lattice::Place(x, y) - stroke.last;
            const Vec2 aside = (fromStart - way * Clamp01(glm::dot(fromStart, along))) / reach;
            const float bowl = Clamp01(1 - glm::dot(aside, aside));
            float& depth = depths[Lattice::Index(x, y)];
            // Closes 0.6 of the gap per call: 0, 0.75, 1.05 toward 1.25. A weaker stroke never
            // makes a mark shallower.
            depth += std::max(fullDepth * bowl * bowl - depth, 0.0f) * SINKING_RATE;
        }
    }
}

void FingerMarks::Heal(const SlimeParameters& feel) {
    constexpr float RATE_AT_FULL_SPEED = 1.3f;
    constexpr float FASTEST_RATE = 0.3f;
    constexpr float LEAST_HEALING = 0.0005f;  // so that a mark ends, instead of fading for ever
    // Speed 0.5 gives 0.1625; from about 0.61 on, the cap of 0.3 holds.
    const float rate = std::min(FASTEST_RATE, RATE_AT_FULL_SPEED * std::pow(Clamp01(feel.physicsSpeed), 3.0f));
    for (float& depth : depths) depth = std::max(0.0f, depth * (1 - rate) - LEAST_HEALING);
}

}  // namespace quelmora
