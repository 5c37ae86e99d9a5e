/*
 * Fades the registered groups by a tenth per call, so ten calls take an opaque panel to invisible,
 * while input to it goes off at the first.
 */
#include "shell/screens/fade_items.h"

namespace quelmora {

void FadeItems::Step(bool isSlimeBeingTouched) {
    constexpr float ALPHA_PER_FRAME = 0.1f;
    for (const Handle<CanvasGroup>& group : fadeItems) {
        group->alpha = Clamp01(group->alpha + (isSlimeBeingTouched ? -ALPHA_PER_FRAME : ALPHA_PER_FRAME));
        group->interactable = !isSlimeBeingTouched;
    }
}

void FadeItems::ShowAll() {
    for (const Handle<CanvasGroup>& group : fadeItems) {
        group->alpha = 1;
        group->interactable = true;
    }
}

}  // namespace quelmora
