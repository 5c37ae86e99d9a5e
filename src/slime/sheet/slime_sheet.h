#pragma once

#include <functional>
#include <optional>

#include "slime/sheet/chance.h"
#include "slime/sheet/finger_press.h"
#include "slime/sheet/sheet_vertices.h"
#include "slime/sheet/slime_parameters.h"
#include "slime/sheet/springs.h"

namespace quelmora {

/// The soft body: a grid of vertices on springs, pinned at its border. Its unit of time is the frame.
/// A frame is `BeginFrame`, a `Touch` for each finger, `CreateBubbleEffect` and `Step`.
class SlimeSheet {
public:
    SlimeSheet();
    SlimeSheet(const SlimeSheet&) = delete;
    SlimeSheet& operator=(const SlimeSheet&) = delete;

    /// Back to rest, without bubbles.
    void Reset();
    /// Small pokes all over, which make a new sheet wobble.
    void ApplyInitialForces(const Chance& chance);
    /// Takes all speed and depth out of the sheet.
    void StopSlimeMovement();
    /// Adds `push` to the velocity of the inner vertex (x, y), and less of it to those of its eight neighbours.
    void Poke(int x, int y, Vec3 push);

    /// A small dent at that vertex, as of something falling onto it.
    void Drip(int i);

    /// Lets go of what the fingers held in the last frame.
    void BeginFrame();
    StrokeOutcome Touch(const Stroke& stroke) { return fingerPress.Apply(stroke, currentPhysicsSpeed); }
    /// Now and then raises a bubble, if `isInSight` accepts its place, and returns that place.
    std::optional<Vec2> CreateBubbleEffect(const Chance& chance, const std::function<bool(Vec3)>& isInSight);
    /// Moves the sheet and returns the summed speed that its vertices had. A sheet that blows up goes back to rest.
    float Step();

    Vec3 Position(int i) const { return ToVec3(vertices.positions[i]); }
    Vec3 Velocity(int i) const { return ToVec3(vertices.velocities[i]); }
    const VectorData& VecData(int i) const { return vertices.vecData[i]; }

    SlimeParameters parameters;
    /// Stands in for `parameters.physicsSpeed` in the springs, so that a shake can stiffen them for a moment.
    float currentPhysicsSpeed = 1;

private:
    float Integrate();
    bool HasBlownUp(float summedSpeed) const;

    PerVertex<Vec3> origPos;
    SheetVertices vertices;
    Springs springs;
    FingerPress fingerPress{vertices, parameters};
};

}  // namespace quelmora
