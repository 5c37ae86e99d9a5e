/*
 * Lowers top-anchored edges by the info panel's height when the mode calls for it, then by the
 * safe area.
 */
#include "shell/fitters/lower_by_transform_height.h"

#include "shell/coins/info_panel.h"

namespace quelmora {

namespace {

bool IsAnchorTop(Vec2 anchor) { return anchor.y > 0.99f; }

}  // namespace

void LowerByTransformHeight::Fit() {
    Edges edges{IsAnchorTop(Panel().AnchorMax()), IsAnchorTop(Panel().AnchorMin())};
    if (Economics::EconomicsMode() < infoVisibleMode) {
        // Only the top edge stays; a top-anchored bottom edge still goes down.
        edges.top = edges.top && !stickToTopIfNoInfo;
    } else if (dontChangeIfInfo) {
        // Skips the safe area too.
        return;
    } else {
        Raise(edges, -InfoPanel::Instance().Height());
    }
    LowerBySafeArea(edges);
}

}  // namespace quelmora
