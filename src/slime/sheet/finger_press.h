#pragma once

#include <optional>
#include <span>

#include "slime/sheet/sheet_vertices.h"
#include "slime/sheet/slime_parameters.h"

namespace quelmora {

/// One finger's travel in one frame, in the sheet's own space.
struct Stroke {
    Vec2 last;
    Vec2 now;
    bool isLifted = false;
};

/// What there is to hear of a stroke.
struct StrokeOutcome {
    bool hasLetGo = false;         ///< the finger was lifted within reach of the sheet
    std::optional<Vec2> poppedAt;  ///< the last sticky bubble that burst
};

/// Drags, presses and lets go of the vertices that a finger reaches.
class FingerPress {
public:
    FingerPress(SheetVertices& vertices, const SlimeParameters& parameters);

    StrokeOutcome Apply(const Stroke& stroke, float currentPhysicsSpeed);

private:
    std::span<const int> GatherNearby(const Stroke& stroke);
    /// Falls with the distance from the finger; empty beyond its reach.
    std::optional<float> Grip(int i, Vec2 fingerPos) const;
    void Release(int i, float influence, float currentPhysicsSpeed);
    Vec3 DraggedPosition(int i, float influence, Vec2 delta) const;
    Vec3 Before(int i) const { return ToVec3(prevPos[i]); }

    SheetVertices& vertices;
    const SlimeParameters& parameters;
    PerVertex<Float4> prevPos{};  ///< the sheet as this finger found it
    PerVertex<int> gathered{};
};

}  // namespace quelmora
