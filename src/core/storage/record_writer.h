#pragma once

#include "core/record/slime_data.h"
#include "platform/app_config.h"

namespace quelmora {

/// The record as an object stream.
Bytes WriteRecord(const SlimeData& slime, const AppConfig& names);

}  // namespace quelmora
