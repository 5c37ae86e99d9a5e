#pragma once

#include "core/util/version.h"

namespace quelmora {

/// The version of the previous run, also when that was too old to have stored it as we do now.
Version ReadPreviousVersion();

/// Makes the changes that each release since `previous` needs, and records the running version.
void VersionUpgrade(const Version& previous);

}  // namespace quelmora
