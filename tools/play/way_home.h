#pragma once

#include "engine/scene/object.h"
#include "play/hand.h"

namespace quelmora {

/// By its name, the control cancels, closes or leaves something.
bool LeadsBack(const Object& control);

/// Reaches the slime selection as a lost player would: by the back key, and where that changes nothing by the controls
/// in reach. Throws `ScriptError` when there is no way.
void GoHome(HostedGame& game, Hand& hand);

}  // namespace quelmora
