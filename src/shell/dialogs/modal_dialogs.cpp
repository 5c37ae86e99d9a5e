#include "shell/dialogs/modal_dialogs.h"

#include <vector>

#include "engine/scene/object.h"
#include "shell/hints/modal_panel.h"

namespace quelmora {

void ModalDialogs::CloseAllDialogs() {
    for (Object* dialog : GetObject().Children()) dialog->SetActive(false);
}

// The last child is drawn on top. A child may hold its dialog rather than be one.
bool ModalDialogs::CloseTopDialog() {
    const std::vector<Object*> children = GetObject().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        for (ModalPanel* dialog : (*child)->FindDeepChildren<ModalPanel>()) {
            if (!dialog->GetObject().IsShown()) continue;
            dialog->Close();
            return true;
        }
    }
    return false;
}

void ModalDialogs::ShowUpdateDialog(std::string_view message) {
    Log::Info("{}", message);
    GetObject().DeepChild("UpdatePanel").SetActive(true);
}

void ModalDialogs::OnUpdateClick() { GetObject().DeepChild("UpdatePanel").SetActive(false); }

}  // namespace quelmora
