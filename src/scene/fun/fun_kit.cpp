/*
 * Gives the fun screens their safe area and their close button.
 */
#include "scene/fun/fun_kit.h"

#include "shell/fitters/edge_fitter.h"

namespace quelmora {

// Two nested rectangles are used so that one component handles the top edge and the other the
// bottom; controls belong in the inner one.
Object& SafeArea(Object& screen) {
    Object& belowNotch = Node(screen, "BelowNotch");
    belowNotch.Add<ResizeBySafeAreaTop>(true, false);
    Object& area = Node(belowNotch, "SafeArea");
    area.Add<ResizeBySafeAreaBottom>(false, true);
    return area;
}

Object& CloseButton(Object& safeArea, std::string name, ClickHandler onClick) {
    return RoundButton(safeArea, std::move(name), TopLeft(24, 24, 76, 76), Flavors::NO, "close", std::move(onClick));
}

}  // namespace quelmora
