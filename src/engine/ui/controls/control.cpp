/*
 * Decides whether a control takes input and tracks its pressed state. Press and click each ask
 * TakesInput afresh, so a control switched off between the two doesn't operate. SetPressed emits
 * only when the state flips.
 */
#include "engine/ui/controls/control.h"

#include <utility>

#include "engine/ui/canvas_group.h"

namespace quelmora {

bool Control::TakesInput() const {
    if (!IsRunning() || !interactable) return false;
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        if (const auto* group = object->Find<CanvasGroup>(); group && !group->interactable) return false;
    }
    return true;
}

void Control::OnPointerDown(const PointerEvent&) { SetPressed(TakesInput()); }

void Control::OnPointerClick(const PointerEvent&) {
    if (TakesInput()) OnOperated();
}

void Control::SetPressed(bool isDown) {
    if (std::exchange(isPressed, isDown) != isDown) pressedChanged.Emit(isDown);
}

}  // namespace quelmora
