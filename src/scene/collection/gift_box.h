#pragma once

#include "scene/kit/kit.h"

namespace quelmora {

/// A box, 340 by 400, whose paper and ribbon are tinted through the images "BoxImageTop", "BoxImageBottom",
/// "RibbonImageTop" and "RibbonImageBottom". What goes into "BoxContents" is hidden behind "BoxFront" and "BoxLid".
Object& GiftBox(Object& parent, std::string name, const Placement& placement);

constexpr Vec2 GIFT_BOX_SIZE{340, 400};

/// Puts the jar "CanisterHolder" into the box.
Object& PackJar(Object& box);

/// A soft light with drifting sparkles, to lay behind a box.
Object& GiftHalo(Object& parent, const Placement& placement);

}  // namespace quelmora
