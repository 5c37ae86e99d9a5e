/*
 * Opening a modal dialog sends the hint hand away, and closing one asks for a fitting hint again.
 * Whether one is open is found by walking the interface tree at each query, with no count to keep
 * in step.
 */
#include "shell/hints/modal_panel.h"

#include <algorithm>

#include "core/util/interface.h"
#include "shell/hints/finger_panel.h"

namespace quelmora {

namespace {

bool HoldsOpenDialog(const Object& object) {
    // A hidden object cuts off its whole branch, so a dialog inside it doesn't count as open.
    if (!object.IsShown()) return false;
    if (object.Find<ModalPanel>()) return true;
    return std::ranges::any_of(object.Children(), [](const Object* child) { return HoldsOpenDialog(*child); });
}

}  // namespace

bool ModalPanel::IsModalPanelActive() { return HoldsOpenDialog(InterfaceRoot::Instance().GetObject()); }

void ModalPanel::Close() {
    if (!closeControl) {
        GetObject().SetActive(false);
    } else if (closeControl->TakesInput()) {
        closeControl->clicked.Emit();
    }
}

void ModalPanel::OnEnable() {
    if (FingerPanel::Exists()) FingerPanel::Instance().Hide();
}

void ModalPanel::OnDisable() {
    const bool wasClosed = !GetObject().IsShown();  // and not destroyed while it was open
    if (wasClosed && FingerPanel::Exists()) FingerPanel::Instance().Set();
}

}  // namespace quelmora
