#pragma once

#include "engine/particles/particle_effect.h"
#include "scene/kit/basics.h"

namespace quelmora {

/// An emitter whose particles are drawn on the canvas. The caller says how they fly.
ParticleEffect& Particles(Object& parent, std::string name, std::string_view art,
                          const Placement& placement = Sized(0, 0));

}  // namespace quelmora
