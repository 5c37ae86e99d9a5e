#pragma once

#include <string_view>

#include "play/hosted_game.h"

namespace quelmora {

/// Scrolls and turns pages until the object can be tapped. One that isn't in the tree is looked for by running through
/// the lists on the screen, since a virtualised list only builds the rows in view. Throws `ScriptError` otherwise.
void ScrollTo(HostedGame& game, std::string_view path);

}  // namespace quelmora
