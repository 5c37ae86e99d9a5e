#pragma once

#include "platform/platform.h"
#include "play/device/device_state.h"

namespace quelmora {

/// Gives the platform the services that only record what they are asked and answer as they are told.
void AddScriptedServices(Platform& platform, DeviceAnswers& answers, DeviceRecord& record);

}  // namespace quelmora
