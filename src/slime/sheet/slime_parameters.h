#pragma once

#include "core/record/slime_data.h"

namespace quelmora {

/// How a slime feels.
struct SlimeParameters {
    void Capture(SlimeData& record) const;
    void Apply(const SlimeData& record);

    /// Makes any slime quick and slippery enough to be stirred or painted without winding itself up.
    void Loosen();

    static constexpr float LOOSE_CONSTRAINT = 0.13f;
    static constexpr float LOOSE_SPEED = 0.38f;
    bool operator==(const SlimeParameters&) const = default;

    float velocityDecay = 0.01f;  ///< the share of its speed that a vertex loses in a frame
    float stretchFactor = 0.49f;  ///< how hard the springs pull
    float tightnessFactor = 1;    ///< above 1 the springs want to be shorter than they are at rest
    float physicsSpeed = 1;
    bool applyInitialForces = false;

    float fingerRadius = 1;
    float fingerStrength = 1;          ///< how steeply, and how far out, a finger's influence falls off
    float fingerPressStrength = 0.5f;  ///< below 0 a finger raises the slime
    bool isFixedDuringSwipe = true;    ///< the springs can't move what a finger holds
    float materialStickiness = 0;      ///< the kick toward the viewer when a finger lifts
    float pokeEffect = 0;              ///< takes from that kick at the bottom of a dent
    /// How far a finger may drag a vertex from its neighbours, as a share of the sheet's size.
    float relativeMovementConstraint = 0.3f;
    FlipProtectionLevel flipProtectionLevel = FlipProtectionLevel::None;

    float bubbleFrequency = 0;    ///< from 0, never, to 1, an attempt in every frame
    bool isStickyBubble = false;  ///< bubbles stay until a finger pops them
};

}  // namespace quelmora
