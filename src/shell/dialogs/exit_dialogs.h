#pragma once

namespace quelmora {

/// The handlers of the exit dialog and of the reminder to rate the game.
namespace ExitDialogs {

void ToggleExitPanel();
void ExitNo();
void ExitYes();

/// Every fourth call opens the reminder.
void RateUsDialogOn();

}  // namespace ExitDialogs

}  // namespace quelmora
