/*
 * Moves a slime's feel between the live parameters and its record. One template serves both
 * directions, so a field added to its list is both stored and loaded.
 */
#include "slime/sheet/slime_parameters.h"

namespace quelmora {
namespace {

/// A record and the parameters call these by the same names.
template <class From, class To>
void CopyParameters(const From& from, To& to) {
    to.velocityDecay = from.velocityDecay;
    to.stretchFactor = from.stretchFactor;
    to.tightnessFactor = from.tightnessFactor;
    to.physicsSpeed = from.physicsSpeed;
    to.applyInitialForces = from.applyInitialForces;
    to.fingerRadius = from.fingerRadius;
    to.fingerStrength = from.fingerStrength;
    to.fingerPressStrength = from.fingerPressStrength;
    to.isFixedDuringSwipe = from.isFixedDuringSwipe;
    to.materialStickiness = from.materialStickiness;
    to.pokeEffect = from.pokeEffect;
    to.relativeMovementConstraint = from.relativeMovementConstraint;
    to.flipProtectionLevel = from.flipProtectionLevel;
    to.bubbleFrequency = from.bubbleFrequency;
    to.isStickyBubble = from.isStickyBubble;
}

}  // namespace

void SlimeParameters::Capture(SlimeData& record) const { CopyParameters(*this, record); }

void SlimeParameters::Apply(const SlimeData& record) {
    // Tighter than the grid's own spacing, so no finger could drag such a slime.
    constexpr float RETIRED_CONSTRAINT = 0.01f;
    constexpr float ITS_REPLACEMENT = 0.13f;
    CopyParameters(record, *this);
    // The test is exact and runs after the copy, so the record keeps its 0.01 until a later
    // `Capture`. On a sheet 10 wide, 0.01 allows 0.1 units, less than the 0.25 between vertices.
    if (relativeMovementConstraint == RETIRED_CONSTRAINT) relativeMovementConstraint = ITS_REPLACEMENT;
}

void SlimeParameters::Loosen() {
    relativeMovementConstraint = LOOSE_CONSTRAINT;
    isFixedDuringSwipe = false;
    // Only ever raises the speed: 0.2 becomes 0.38, while 1 stays 1.
    physicsSpeed = std::max(physicsSpeed, LOOSE_SPEED);
}

}  // namespace quelmora
