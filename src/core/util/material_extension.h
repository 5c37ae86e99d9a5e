#pragma once

#include "engine/render/material.h"

namespace quelmora {

namespace MaterialExtension {

enum class BlendMode { Opaque, Cutout, Fade, Transparent };

BlendMode GetBlendMode(const Material& material);

/// Sets the blend factors, depth writing, keyword and render queue that go with the mode.
void SetBlendMode(Material& material, BlendMode mode);

}  // namespace MaterialExtension

}  // namespace quelmora
