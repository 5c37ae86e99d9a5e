#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scope_exit.h"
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

/// Shows the busy panel for as long as it lives, so that a routine which owns one takes the panel away however it
/// ends: at its last step, by an error, or stopped in the middle of a wait.
class [[nodiscard]] BusyCover {
public:
    explicit BusyCover(bool isVisible = false);

    /// Hides the panel now, unless it has been lifted or handed over already.
    void Lift() { lift.Now(); }
    /// For a step that hides the panel itself later on: from here the cover leaves it alone.
    void HandOver() { lift.Dismiss(); }

private:
    static void HideIfAny();

    ScopeExit<void (*)()> lift{&HideIfAny};
};

}  // namespace quelmora
