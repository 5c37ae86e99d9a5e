#pragma once

#include "engine/scene/object.h"

namespace quelmora {

/// Gives a jar, with its parts "JarBody" and "Lid", a state for each `Canister::AnimType`.
void AnimateJar(Object& jar);

/// Throws confetti and stars from behind the object's middle.
void BurstFrom(Object& source);

}  // namespace quelmora
