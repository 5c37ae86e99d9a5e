#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/controls/button.h"

namespace quelmora {

/// Marks a modal dialog, which keeps the hint hand away while it is open.
class ModalPanel : public Component {
public:
    static bool IsModalPanelActive();

    /// Does what its close control does, so that whatever the dialog guards is left as that control leaves it; a
    /// dialog without one is hidden. A close control that takes no input now keeps the dialog open.
    void Close();

    /// The cross in its corner, or the answer that changes nothing ("No", "OK", "Later", "Stay").
    Handle<Button> closeControl;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quelmora
