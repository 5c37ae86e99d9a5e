#pragma once

#include "engine/scene/object.h"
#include "slime/decorations/deco_element.h"
#include "slime/sheet/slime_sheet.h"

namespace quelmora {

/// An object glued to a random point of the cell whose lower left corner is `vertex`.
class ChildSlime {
public:
    /// A piece of that kind, a little different from the others in size, height and turn.
    static ChildSlime Piece(Object& object, int vertex, const DecoElement& kind);
    /// Exactly as given, neither tilting nor stretching. A negative `zdelta` is toward the viewer.
    ChildSlime(Object& object, int vertex, float scale, float zdelta, float zRotation);

    /// Takes the sheet's own space for the world: the slime stands unscaled at the origin.
    void Follow(const SlimeSheet& sheet);
    void Destroy();

    Object& GetObject() const { return *go; }
    int Vertex() const { return v; }

private:
    void Stretch(Vec2 cellSize);

    Handle<Object> go;
    int v;
    int secondCorner;  ///< of its triangle; the third is across the cell from `v`
    Vec3 weights;      ///< of the three corners
    float zdelta;
    float baseZRotation;
    float zRotation;
    Vec2 stretch{1};
    bool allow3dRotation = false;
    bool allowStretch = false;
    Vec3 defLocalScale;
};

}  // namespace quelmora
