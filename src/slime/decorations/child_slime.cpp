#include "slime/decorations/child_slime.h"

#include <cmath>

#include "engine/math/random.h"

namespace quelmora {
namespace {

using Grid::X_MAX;

constexpr float MOST_DEGREES = 20;

/// Weights of a triangle's corners for a point that is as likely to lie anywhere in it.
Vec3 RandomWeights() {
    const float fromFirst = std::sqrt(Random::Value());
    const float across = Random::Value();
    return {1 - fromFirst, (1 - across) * fromFirst, across * fromFirst};
}

float LimitAngle(float degrees) { return std::clamp(degrees, -MOST_DEGREES, MOST_DEGREES); }

}  // namespace

ChildSlime ChildSlime::Piece(Object& object, int vertex, const DecoElement& kind) {
    constexpr float HEIGHT_SPREAD = 0.05f;
    constexpr float SMALLEST = 0.8f;
    const float zdelta = -Random::Range(0.0f, HEIGHT_SPREAD) - kind.childHeight;
    // A piece stretches along its own axes, which must stay close to the sheet's.
    const float turn =
        kind.allowChildStretch ? Random::Range(-MOST_DEGREES, MOST_DEGREES) : Random::Range(0.0f, 360.0f);
    ChildSlime piece(object, vertex, kind.childScale * Random::Range(SMALLEST, 1.0f), zdelta, turn);
    piece.allow3dRotation = kind.allowChild3dRotation;
    piece.allowStretch = kind.allowChildStretch;
    return piece;
}

ChildSlime::ChildSlime(Object& object, int vertex, float scale, float zdelta, float zRotation)
    : go(object),
      v(vertex),
      secondCorner(vertex + (Random::Range(0, 2) == 0 ? 1 : X_MAX)),
      weights(RandomWeights()),
      zdelta(zdelta),
      baseZRotation(zRotation),
      zRotation(zRotation),
      defLocalScale(object.localScale * scale) {
    object.localScale = defLocalScale;
    object.localRotation = EulerRotation({0, 0, zRotation});
}

void ChildSlime::Follow(const SlimeSheet& sheet) {
    constexpr float LIFT = 0.2f;
    constexpr float TILT_PER_DEPTH = 200;
    constexpr float TURN_PER_SLOPE = 20;
    constexpr float TURN_RATE = 0.1f;
    const Vec3 a = sheet.Position(v), b = sheet.Position(secondCorner), c = sheet.Position(v + X_MAX + 1);
    go->SetWorldPosition(weights[0] * a + weights[1] * b + weights[2] * c + Vec3(0, 0, zdelta - LIFT));

    const Vec3 rightward = sheet.Position(v + 1) - a;
    if (rightward.x != 0) {
        zRotation = Lerp(zRotation, baseZRotation + LimitAngle(rightward.y / rightward.x * TURN_PER_SLOPE), TURN_RATE);
    }
    const Vec2 tilt = allow3dRotation
                          ? Vec2(LimitAngle((b.z - a.z) * TILT_PER_DEPTH), LimitAngle((c.z - a.z) * TILT_PER_DEPTH))
                          : Vec2(0);
    go->localRotation = EulerRotation({tilt, zRotation});

    if (allowStretch) Stretch({rightward.x, sheet.Position(v + X_MAX).y - a.y});
}

// What is pulled long one way gets thinner the other way.
void ChildSlime::Stretch(Vec2 cellSize) {
    constexpr float MOST_STRETCH = 0.2f;
    constexpr float THINNING = 0.4f;
    constexpr float RATE = 0.05f;
    const Vec2 pull = glm::clamp(cellSize / Grid::SPACING, 1 - MOST_STRETCH, 1 + MOST_STRETCH);
    stretch = Lerp(stretch, pull * (1.0f + THINNING * (1.0f - Vec2(pull.y, pull.x))), RATE);
    go->localScale = defLocalScale * Vec3(stretch, 1);
}

// Hidden at once, so that an icon taken in this frame doesn't show it.
void ChildSlime::Destroy() {
    if (!go) return;
    go->SetActive(false);
    go->Destroy();
    go = {};
}

}  // namespace quelmora
