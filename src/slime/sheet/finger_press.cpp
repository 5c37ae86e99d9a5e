#include "slime/sheet/finger_press.h"

#include <cmath>

#include "slime/sheet/bubbles.h"
#include "slime/sheet/flip_protection.h"

namespace quelmora {
namespace {

constexpr float REACH_IN_RADII = 1.4f;

/// A finger's influence is a logistic curve over its grip: nearly 1 under it, nearly 0 at the edge of its reach.
float Influence(float grip) { return 1 / (1 + std::exp(-grip)); }

/// The grip above which a vertex sticks to the finger: an influence of a quarter. Comparing grips saves the
/// exponential.
constexpr float FIRM_GRIP = -1.0986123f;

int SubStepCount(Vec2 delta) {
    constexpr float SUB_STEP_LENGTH = 0.4f;
    constexpr float MOST_SUB_STEPS = 5;
    return static_cast<int>(std::max(1.0f, std::min(MOST_SUB_STEPS, std::ceil(glm::length(delta) / SUB_STEP_LENGTH))));
}

float SquaredDistance(Vec2 from, Vec2 to) { return glm::dot(to - from, to - from); }

/// How deep a finger wants a vertex that is at `z` now.
float PressedDepth(float z, float influence, float strength) {
    constexpr float DEEPEST_PER_STRENGTH = 3.4f;
    const float limit = (0.5f + 0.5f * influence) * DEEPEST_PER_STRENGTH * strength;
    const float pushed = z + influence * strength;
    return strength > 0 ? std::min(limit, pushed) : std::max(limit, pushed);
}

}  // namespace

FingerPress::FingerPress(SheetVertices& vertices, const SlimeParameters& parameters)
    : vertices(vertices), parameters(parameters) {}

// Every sub-step starts again from `prevPos`, so only the last one's moves count. The others kick, hold and pop.
StrokeOutcome FingerPress::Apply(const Stroke& stroke, float currentPhysicsSpeed) {
    prevPos = vertices.positions;
    const std::span<const int> nearby = GatherNearby(stroke);

    StrokeOutcome outcome;
    const Vec2 delta = stroke.now - stroke.last;
    const int steps = SubStepCount(delta);
    for (int step = 0; step < steps; ++step) {
        const bool isLastStep = step == steps - 1;
        const Vec2 fingerPos = Lerp(stroke.last, stroke.now, static_cast<float>(step) / static_cast<float>(steps));
        for (const int i : nearby) {
            const std::optional<float> grip = Grip(i, fingerPos);
            if (!grip) continue;

            VectorData& vertex = vertices.vecData[i];
            const bool isGripped = *grip > FIRM_GRIP;
            if (stroke.isLifted) {
                if (isGripped) Release(i, Influence(*grip), currentPhysicsSpeed);
                outcome.hasLetGo = true;
            } else if (isGripped && !vertex.childBubbles.empty()) {
                PopBubble(vertices, i);
                prevPos[i][2] = 0;
                if (!isLastStep) vertices.positions[i] = prevPos[i];
                outcome.poppedAt = Before(i);
            } else if (!vertex.isBubble) {
                vertex.isCurrentlyFixed = parameters.isFixedDuringSwipe && isGripped;
                if (isLastStep) vertices.positions[i] = ToFloat4(DraggedPosition(i, Influence(*grip), delta));
            }
        }
    }
    return outcome;
}

// The inner vertices in the box around the stroke's reach, those ahead of the finger first.
std::span<const int> FingerPress::GatherNearby(const Stroke& stroke) {
    using namespace Grid;
    constexpr float ROUNDING_MARGIN = 0.001f;
    const Vec2 delta = stroke.now - stroke.last;
    const Vec2 center = stroke.last + delta / 2.0f;
    const Vec2 extent = glm::abs(delta) / 2.0f + std::abs(parameters.fingerRadius) * REACH_IN_RADII + ROUNDING_MARGIN;

    // Every vertex is written and only a near one is kept, because a branch here could not be predicted.
    std::size_t count = 0;
    const int direction = delta.x > 0 ? -1 : 1;
    for (int row = 1; row < Y_MAX - 1; ++row) {
        int i = Vi(delta.x > 0 ? X_MAX - 2 : 1, delta.y > 0 ? Y_MAX - 1 - row : row);
        for (int column = 1; column < X_MAX - 1; ++column, i += direction) {
            const Vec2 offset = Vec2(Before(i)) - center;
            gathered[count] = i;
            count += std::max(std::abs(offset.x) - extent.x, std::abs(offset.y) - extent.y) <= 0;
        }
    }
    return {gathered.data(), count};
}

std::optional<float> FingerPress::Grip(int i, Vec2 fingerPos) const {
    constexpr float STEEPNESS = 6;
    const float radius = parameters.fingerRadius;
    const float squaredReach = radius * radius * REACH_IN_RADII * REACH_IN_RADII;
    const float squaredDistance = SquaredDistance(fingerPos, Before(i));
    if (squaredDistance > squaredReach) return std::nullopt;

    const float closeness = 1 - REACH_IN_RADII * std::sqrt(squaredDistance / squaredReach);
    return STEEPNESS * ((parameters.fingerStrength + 1) * closeness - 0.5f);
}

// Sticky slime follows the finger up; the bottom of a poke goes further in instead.
void FingerPress::Release(int i, float influence, float currentPhysicsSpeed) {
    constexpr float POKE_INFLUENCE = 0.7f;
    constexpr float LEAST_POKE_EFFECT = 0.01f;
    constexpr float POKE_SLIDE = 0.05f;
    constexpr float KICK_PER_DEPTH = 0.15f;
    const float depth = Before(i).z;
    float kick = parameters.materialStickiness;
    float slide = 0;
    if (depth > 0) {
        if (influence > POKE_INFLUENCE && parameters.pokeEffect > LEAST_POKE_EFFECT) {
            kick -= parameters.pokeEffect;
            slide = parameters.pokeEffect * depth * POKE_SLIDE;
        }
        kick *= 1 + KICK_PER_DEPTH * depth;
    }
    vertices.velocities[i] += ToFloat4({0, slide, -2 * currentPhysicsSpeed * kick});
}

Vec3 FingerPress::DraggedPosition(int i, float influence, Vec2 delta) const {
    using Grid::X_MAX;
    const Vec3 from = Before(i);
    const Vec3 right = Before(i + 1), left = Before(i - 1), up = Before(i + X_MAX), down = Before(i - X_MAX);

    Vec2 to = Vec2(from) + influence * delta;
    const Vec2 limit = parameters.relativeMovementConstraint * Grid::SIZE;
    const auto isTooFar = [&to](Vec2 neighbor, float most) { return SquaredDistance(to, neighbor) > most * most; };
    if (isTooFar(right, limit.x) || isTooFar(left, limit.x) || isTooFar(up, limit.y) || isTooFar(down, limit.y))
        to = from;

    constexpr float RESISTANCE = 0.7f;
    constexpr float OWN_WEIGHT = 6;  // against 1 for each neighbour
    const float pressed = Lerp(PressedDepth(from.z, influence, parameters.fingerPressStrength), from.z, RESISTANCE);
    const float z = (right.z + left.z + up.z + down.z + OWN_WEIGHT * pressed) / (OWN_WEIGHT + 4);

    const NeighborRing ring{right, down, Before(i - X_MAX - 1), left, up, Before(i + X_MAX + 1)};
    return ProtectFromFlip(from, {to, z}, ring, parameters.flipProtectionLevel);
}

}  // namespace quelmora
