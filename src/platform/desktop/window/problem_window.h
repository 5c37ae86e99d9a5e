#pragma once

#include <string>

namespace quelmora {

/// Tells the player why the game can't run: on standard error, and in a message window until they close it, for a
/// game started from a desktop menu has no terminal. With no display there is no window, and nothing waits.
void ShowProblem(const std::string& text);

}  // namespace quelmora
