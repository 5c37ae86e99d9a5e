/*
 * Runs the soft body frame by frame on one shared set of positions, velocities and vertex flags.
 * `Step` first moves the vertices by the velocities left from earlier, then lets the springs
 * correct the new positions and add to the velocities for the next frame. Fingers and bubbles act
 * before that, by changing the same arrays and by fixing vertices. If the numbers run away, the
 * sheet returns to the rest positions computed once in the constructor.
 */
#include "slime/sheet/slime_sheet.h"

#include <cmath>

#include "slime/sheet/bubbles.h"

namespace quelmora {

using Grid::VERTEX_COUNT;
using Grid::Vi;
using Grid::X_MAX;
using Grid::Y_MAX;

SlimeSheet::SlimeSheet() {
    // Must come before `Reset`, which copies these positions into the sheet.
    for (int i = 0; i < VERTEX_COUNT; ++i) origPos[i] = Grid::RestPosition(i % X_MAX, i / X_MAX);
    Reset();
}

void SlimeSheet::Reset() {
    for (int i = 0; i < VERTEX_COUNT; ++i) {
        vertices.positions[i] = ToFloat4(origPos[i]);
        vertices.velocities[i] = Float4{};
        // Replaces the whole record, so bubble flags and rings go too, and only the border stays
        // fixed.
        vertices.vecData[i] = {.isPermanentlyFixed = Grid::IsBorder(i % X_MAX, i / X_MAX)};
    }
}

void SlimeSheet::ApplyInitialForces(const Chance& chance) {
    constexpr int POKES = 60;
    constexpr float STRONGEST = 0.2f;
    constexpr int MARGIN = 3;
    for (int poke = 0; poke < POKES; ++poke) {
        const float force = chance.uniform(-STRONGEST, STRONGEST);
        const int x = chance.integer(MARGIN, X_MAX - MARGIN);
        const int y = chance.integer(MARGIN, Y_MAX - MARGIN);
        Poke(x, y, {0, 0, force});
    }
}

void SlimeSheet::StopSlimeMovement() {
    vertices.velocities.fill(Float4{});
    for (Float4& position : vertices.positions) position[2] = 0;
}

void SlimeSheet::Drip(int i) {
    constexpr float DRIP_SPEED = 0.2f;
    vertices.velocities[i][2] += DRIP_SPEED;
}

void SlimeSheet::Poke(int x, int y, Vec3 push) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // The centre takes the full push, a side neighbour 1/2 of it and a diagonal one
            // 1/2.41, about 0.41.
            vertices.velocities.at(Vi(x + dx, y + dy)) += ToFloat4(push / (glm::length(Vec2(dx, dy)) + 1));
        }
    }
}

void SlimeSheet::BeginFrame() {
    for (VectorData& vertex : vertices.vecData) {
        // A bubble's vertices keep their hold from frame to frame, until the bubble flag is
        // cleared.
        if (!vertex.isBubble) vertex.isCurrentlyFixed = vertex.isPermanentlyFixed;
    }
}

std::optional<Vec2> SlimeSheet::CreateBubbleEffect(const Chance& chance, const std::function<bool(Vec3)>& isInSight) {
    constexpr float MOST_FRAMES_BETWEEN = 250;
    if (!(parameters.bubbleFrequency > 0)) return std::nullopt;
    // A frequency of 0.5 gives odds of 125, so most frames end here; 1 gives 0, which skips the
    // draw and tries in each frame.
    const int odds = static_cast<int>(Clamp01(1 - parameters.bubbleFrequency) * MOST_FRAMES_BETWEEN);
    if (odds > 1 && chance.integer(0, odds) != 0) return std::nullopt;

    const int x = chance.integer(BUBBLE_CLEARANCE, X_MAX - BUBBLE_CLEARANCE);
    const int y = chance.integer(BUBBLE_CLEARANCE, Y_MAX - BUBBLE_CLEARANCE);
    const Vec3 place = Position(Vi(x, y));
    if (!HasRoomForBubble(vertices, x, y) || !isInSight(place)) return std::nullopt;

    RaiseBubble(vertices, x, y, parameters.isStickyBubble);
    return place;
}

float SlimeSheet::Step() {
    const float summedSpeed = Integrate();
    const float physicsStrength = std::pow(currentPhysicsSpeed, 4.0f);
    // The fourth power makes the springs very sensitive to speed: 0.5 leaves 0.0625 of their
    // strength. A tightness of 1.2 shortens the length they aim for to 0.8 of rest.
    springs.ApplyMaterialStretch(vertices, physicsStrength, parameters.stretchFactor, 2 - parameters.tightnessFactor);
    if (!HasBlownUp(summedSpeed)) return summedSpeed;

    Reset();
    currentPhysicsSpeed = parameters.physicsSpeed;
    return 0;
}

float SlimeSheet::Integrate() {
    constexpr float SHAKEN_ABOVE = 1.1f;
    constexpr float SHAKEN_DECAY = 0.3f;
    constexpr float RELAXATION = 0.02f;
    constexpr float DEEPEST = 6;
    const float speed = parameters.physicsSpeed;
    // While the current speed is over 1.1 times the set one, vertices lose 30% of their velocity a
    // frame, which calms a stiffened sheet.
    const float retention = 1 - (currentPhysicsSpeed > SHAKEN_ABOVE * speed ? SHAKEN_DECAY : parameters.velocityDecay);
    const float relaxation = speed * speed * RELAXATION;

    float summedSpeed = 0;
    for (int i = 0; i < VERTEX_COUNT; ++i) {
        summedSpeed += glm::length(Velocity(i));
        if (vertices.vecData[i].isCurrentlyFixed) {
            // Drops what a held vertex had gathered, so that it doesn't shoot off when released.
            // Its speed is already in the sum.
            vertices.velocities[i] = Float4{};
            continue;
        }
        const Float4 velocity = vertices.velocities[i] *= retention;
        Float4 moved = vertices.positions[i] + velocity;
        // Replaces the plain z sum: depth first eases toward rest, by 2% a frame at speed 1, and
        // then takes the velocity. x and y have no such pull.
        moved[2] = std::clamp(Lerp(Position(i).z, origPos[i].z, relaxation) + velocity[2], -DEEPEST, DEEPEST);
        vertices.positions[i] = moved;
    }
    return summedSpeed;
}

// Caught long before infinity, so that products of positions, such as the normals, stay finite too.
bool SlimeSheet::HasBlownUp(float summedSpeed) const {
    constexpr float FAR_BEYOND_ANY_STIR = 1e12f;
    Float4 squares{};
    for (const Float4& position : vertices.positions) squares += position * position;
    // Negated so that NaN, which fails every comparison, also counts as blown up.
    return !(squares[0] + squares[1] + squares[2] + summedSpeed < FAR_BEYOND_ANY_STIR);
}

}  // namespace quelmora
