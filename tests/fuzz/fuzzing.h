#pragma once

#include <cstdint>
#include <cstdlib>

#include "play/device/scripted_device.h"

namespace quelmora {

/// One device serves all the inputs of a run.
inline void StartDeviceOnce() { static const ScriptedDevice device({.hasGraphics = false}); }

/// libFuzzer keeps the input that aborts.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace quelmora
