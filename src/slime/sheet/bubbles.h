#pragma once

#include <vector>

#include "slime/sheet/sheet_vertices.h"

namespace quelmora {

/// How far from the border, and from any sticky bubble, a bubble's centre stays; in cells.
constexpr int BUBBLE_CLEARANCE = 3;

/// Nothing holds the vertex, and no sticky bubble is close.
bool HasRoomForBubble(const SheetVertices& vertices, int x, int y);
/// An ordinary bubble only shapes the sheet, and flattens by itself. A sticky one is held until it is popped.
void RaiseBubble(SheetVertices& vertices, int x, int y, bool isSticky);
void PopBubble(SheetVertices& vertices, int center);
/// Shapes the vertex i as part of the bubble centred on (x, y): the ring next to the centre sinks by `height`, the
/// rest less. A vertex one cell from the centre's row or column, and on neither, is drawn in toward the centre, which
/// rounds the bubble. A vertex that is held, or already part of a bubble, is left as it is.
void SetBubble(SheetVertices& vertices, int i, int x, int y, float height, bool isSticky);

/// Appends the vertices at the offset (x, y) from `index`, at its mirror images and at their transposes.
/// An offset with a zero in it lists one image twice.
void AddBubb(std::vector<int>& bubbles, int index, int x, int y, bool reverse = false);

}  // namespace quelmora
