#pragma once

#include "play/device/device_state.h"

namespace quelmora {

/// Puts every SQLite file of the process behind writes that go wrong as `answers.settingsFault` says. Call it before
/// the settings open; a later call changes only whose answers count.
void UseFaultySettingsDisk(DeviceAnswers& answers);

}  // namespace quelmora
