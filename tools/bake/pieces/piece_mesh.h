#pragma once

#include <string>

#include "engine/render/pixels.h"

namespace quelmora {

/// The mesh file of a polygon that just holds whatever shows of any of the textures.
std::string OutlineMesh(const std::vector<Pixels>& textures, int corners);

}  // namespace quelmora
