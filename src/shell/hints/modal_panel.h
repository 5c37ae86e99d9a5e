#pragma once

#include "engine/scene/component.h"

namespace quelmora {

/// Marks a modal dialog, which keeps the hint hand away while it is open.
class ModalPanel : public Component {
public:
    static bool IsModalPanelActive();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quelmora
