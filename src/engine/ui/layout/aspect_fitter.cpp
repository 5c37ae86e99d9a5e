/*
 * Sizes a rectangle by the tighter limit of its parent's: a ratio of 2 in 100 by 80 gives a height
 * of 50, not 80.
 */
#include "engine/ui/layout/aspect_fitter.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"

namespace quelmora {

void AspectFitter::Arrange() {
    if (!(aspectRatio > 0)) return;
    const Vec2 room = GetObject().Parent()->Get<UiRect>().Size();
    const float height = std::min(room.y, room.x / aspectRatio);
    GetObject().Get<UiRect>().SetSize({height * aspectRatio, height});
}

}  // namespace quelmora
