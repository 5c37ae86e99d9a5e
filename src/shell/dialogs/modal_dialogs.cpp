#include "shell/dialogs/modal_dialogs.h"

#include "engine/scene/object.h"

namespace quelmora {

void ModalDialogs::CloseAllDialogs() {
    for (Object* dialog : GetObject().Children()) dialog->SetActive(false);
}

void ModalDialogs::ShowUpdateDialog(std::string_view message) {
    Log::Info("{}", message);
    GetObject().DeepChild("UpdatePanel").SetActive(true);
}

void ModalDialogs::OnUpdateClick() { GetObject().DeepChild("UpdatePanel").SetActive(false); }

}  // namespace quelmora
