#pragma once

#include "play/device/device_state.h"

namespace quelmora {

/// Puts the SQLite files that the process opens from now on behind writes that go wrong as `answers->settingsFault`
/// says; null answers let every write through. Call it before the settings open.
void UseFaultySettingsDisk(DeviceAnswers* answers);

}  // namespace quelmora
