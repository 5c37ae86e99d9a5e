#include "shell/dialogs/busy_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace quelmora {

void BusyPanel::BusyPanelShow(bool isVisible) {
    constexpr float VEIL_ALPHA = 0.36f;
    GetObject().Get<Image>().color = isVisible ? WHITE.WithAlpha(VEIL_ALPHA) : CLEAR;
    GetObject().DeepChild("WaitPanel").SetActive(isVisible);
    GetObject().SetActive(true);
}

void BusyPanel::BusyPanelHide() { GetObject().SetActive(false); }

Routine BusyPanel::DelayedHideBusyPanelCR() {
    co_await Frames{2};
    BusyPanelHide();
}

BusyCover::BusyCover(bool isVisible) { BusyPanel::Instance().BusyPanelShow(isVisible); }

// The game may be closing down, with the panel gone before the routine that held it.
void BusyCover::HideIfAny() {
    if (BusyPanel::Exists()) BusyPanel::Instance().BusyPanelHide();
}

}  // namespace quelmora
