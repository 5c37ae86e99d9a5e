/*
 * Puts a particle effect with its picture and a `UiParticles` on one new node, and returns the
 * effect instead of the object.
 */
#include "scene/kit/particles.h"

#include "engine/particles/particle_painters.h"

namespace quelmora {

ParticleEffect& Particles(Object& parent, std::string name, std::string_view art, const Placement& placement) {
    Object& emitter = Node(parent, std::move(name), placement);
    auto& effect = emitter.Add<ParticleEffect>();
    effect.texture = Art(art);
    emitter.Add<UiParticles>();
    return effect;
}

}  // namespace quelmora
