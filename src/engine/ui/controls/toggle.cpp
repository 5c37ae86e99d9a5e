/*
 * Switches toggles and keeps their groups exclusive. The others emit their change before the new
 * one does.
 */
#include "engine/ui/controls/toggle.h"

namespace quelmora {

void Toggle::SetOn(bool wanted) {
    if (wanted == isOn) return;
    if (const auto* group = GetObject().FindInParents<ToggleGroup>(); group && wanted) {
        // This toggle is among them, but it is still off and returns at once.
        for (Toggle* other : group->GetObject().FindDeepChildren<Toggle>()) other->SetOn(false);
    }
    isOn = wanted;
    changed.Emit(isOn);
}

void Toggle::OnOperated() {
    if (isOn && GetObject().FindInParents<ToggleGroup>()) {
        changed.Emit(true);
    } else {
        SetOn(!isOn);
    }
}

}  // namespace quelmora
