#pragma once

#include "core/util/version.h"

namespace quelmora {

/// The analytics events that describe this run and this device.
void SendStartUpEvents(const Version& previousVersion);

/// How fast the slime runs here; sent once, after a new player's first few seconds of play.
void SendFirstFpsEvents();

}  // namespace quelmora
