#pragma once

#include "engine/scene/component.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// A cover over the whole screen that swallows input while a long step runs.
class BusyPanel : public Component, public Singleton<BusyPanel> {
public:
    void BusyPanelShow(bool isVisible);
    void BusyPanelHide();

    /// Hides it two frames from now.
    void DelayedHideBusyPanel() { StartRoutine(DelayedHideBusyPanelCR()); }

private:
    void OnCreate() override { BusyPanelHide(); }

    Routine DelayedHideBusyPanelCR();
};

}  // namespace quelmora
