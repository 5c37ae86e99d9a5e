/*
 * Handles the answers of the exit dialog, and counts calls towards the rating reminder in a stored
 * setting.
 */
#include "shell/dialogs/exit_dialogs.h"

#include "core/util/interface.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace quelmora {

void ExitDialogs::ToggleExitPanel() {
    Object& panel = GameUtils::FindInCanvas("ExitPanel");
    panel.SetActive(!panel.IsActive());
}

void ExitDialogs::ExitNo() { GameUtils::FindInCanvas("ExitPanel").SetActive(false); }

void ExitDialogs::ExitYes() {
    ExitNo();
    Engine::Instance().Quit();
}

void ExitDialogs::RateUsDialogOn() {
    constexpr std::string_view CALLS_KEY = "rateus";
    constexpr int QUIET_CALLS = 3;
    // AddInt yields the new count: calls 1 to 3 return here, and the fourth resets it and opens
    // the panel.
    if (Settings().AddInt(CALLS_KEY, 1) <= QUIET_CALLS) return;
    Settings().SetInt(CALLS_KEY, 0);
    GameUtils::FindInCanvas("RateUsPanel").SetActive(true);
}

}  // namespace quelmora
