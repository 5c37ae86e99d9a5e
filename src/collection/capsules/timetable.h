#pragma once

#include "core/util/dates.h"

namespace quelmora {

/// When the free capsule that follows `given` earlier ones is due, if it is scheduled `now`: the first at once,
/// the second in an hour, and every other one tomorrow morning.
UtcTime FreeCapsuleTime(int given, UtcTime now);

}  // namespace quelmora
