#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "scene/kit/basics.h"

namespace quelmora {

// These line up their children, which keep their sizes, around the middle.

Object& Row(Object& parent, std::string name, const Placement& placement, float spacing = Theme::GAP);
Object& Column(Object& parent, std::string name, const Placement& placement, float spacing = Theme::GAP);

/// A clipped `ScrollView` whose child "Content" hangs from the top or the left edge, and is sized by its owner.
Object& ScrollArea(Object& parent, std::string name, const Placement& placement, ScrollAxes axes);

// Scroll areas that line up whatever is added to their content, and grow it to match.

Object& VerticalList(Object& parent, std::string name, const Placement& placement, float spacing = Theme::GAP);
Object& HorizontalList(Object& parent, std::string name, const Placement& placement, float spacing = Theme::GAP);

Object& ContentOf(Object& scrollArea);

}  // namespace quelmora
