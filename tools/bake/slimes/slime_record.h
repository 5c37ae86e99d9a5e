#pragma once

#include "bake/authored.h"
#include "bake/pieces/decoration.h"

namespace quelmora {

/// The record of a slime with these settings. Its materials come from the running game's `Assets`.
SlimeData ReadSlimeRecord(Authored source, const Decorations& decorations);

}  // namespace quelmora
