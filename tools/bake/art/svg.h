#pragma once

#include "bake/job.h"

namespace quelmora {

/// An SVG file as a PNG of `scale` times its own size.
Bytes RenderSvg(const Path& file, double scale);

}  // namespace quelmora
