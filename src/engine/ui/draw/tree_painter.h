#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/draw/draw_list.h"

namespace quelmora {

/// The triangles of every graphic of a canvas that can be seen, in tree order.
DrawList PaintTree(const Object& canvas, const View& view);

/// Whether one opaque graphic of the tree fills the view.
bool TreeCoversView(const Object& canvas, const View& view);

}  // namespace quelmora
