#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quelmora {

/// Tells the player why the game can't run: on standard error, and in a message window until they close it, for a
/// game started from a desktop menu has no terminal. With no display there is no window, and nothing waits.
void ShowProblem(const std::string& text);

/// The text in lines of at most `width` characters, for the message window breaks none of its own. A blank between
/// words becomes the break where it can; a word longer than a line, such as a deep folder, is broken after a "/" or,
/// failing that, anywhere. Only line breaks are added, and no character is split.
std::string BreakLines(std::string_view text, std::size_t width);

}  // namespace quelmora
