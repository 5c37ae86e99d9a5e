#pragma once

#include <optional>
#include <vector>

#include "engine/math/vectors.h"

namespace quelmora {

class Object;

/// An object of the interface that shows, as the canvas draws it: with its animated pose, its groups' fading and the
/// windows of the scrolled lists around it.
struct SeenPart {
    Object* object = nullptr;
    Rect rect;  ///< its rectangle, in the space that the walk was asked for
    Rect clip;  ///< what the lists around it let be seen; outside it, nothing of it is
    /// The part of the rectangle that a text's letters take up; a text too faint to read has none.
    std::optional<Rect> letters;
    bool isPainted = false;  ///< it has a graphic of its own that draws
    /// The rectangle of its parent, where that draws: the ribbon, bubble or button that a label sits on.
    std::optional<Rect> plate;

    /// Its rectangle, or its letters, within the lists' window; none where nothing of it is seen.
    std::optional<Rect> Seen(const Rect& part) const;
};

/// What shows of `top` and its subtree, from the back, up to `last`: `last` and all drawn after it are left out.
/// A group faded nearly to nothing hides its subtree, and a graphic that would hide all of `view` (in `space`) hides
/// all that came before it.
std::vector<SeenPart> WalkTheScreen(Object& top, const Object& space, const Object& last, const Rect& view);

}  // namespace quelmora
