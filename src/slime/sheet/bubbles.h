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

/// Appends the vertices at the offset (x, y) from `index`, at its mirror images and at their transposes.
/// An offset with a zero in it lists one image twice.
void AddBubb(std::vector<int>& bubbles, int index, int x, int y, bool reverse = false);

}  // namespace quelmora
