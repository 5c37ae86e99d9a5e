#pragma once

#include "engine/math/easing.h"
#include "engine/scene/routine.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace quelmora {

/// Slides a scroll view's content to `target`, cancelling the view's own inertia on the way.
Routine MoveRectTransformToAnchoredPos(Handle<UiRect> panel, Vec2 target, float duration, Handle<ScrollView> scrollView,
                                       Ease::Curve ease);

}  // namespace quelmora
