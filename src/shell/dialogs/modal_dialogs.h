#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The container whose children are the dialogs that a change of screen closes.
class ModalDialogs : public Component, public Singleton<ModalDialogs> {
public:
    void CloseAllDialogs();
    /// Closes the open dialog that lies on top, as its close control would, and says whether one was open.
    bool CloseTopDialog();

    /// The dialog has its own wording; `message` goes to the log.
    void ShowUpdateDialog(std::string_view message);
    void OnUpdateClick();

private:
    void OnCreate() override { CloseAllDialogs(); }
};

}  // namespace quelmora
