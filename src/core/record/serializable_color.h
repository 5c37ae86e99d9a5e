#pragma once

#include <string>

#include "engine/math/color.h"

namespace quelmora {

/// "Color(r, g, b, a)", each channel as short as it reads back exactly.
std::string ToString(Color color);

}  // namespace quelmora
