#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace quelmora {

// Each adds an `Animator` that starts whenever the object is shown, and hands the object back. Game code finds an
// object's first animator, so add the one that it drives before any of these.

/// Grows from nothing, a little past its size and back, but never so far that an edge reaches more than a gap
/// past where it comes to rest.
Object& PopIn(Object& object, float delay = 0);

/// The same growth, as a clip of an animator that the object drives already; from `from` of its size, if not from
/// nothing.
AnimationState& Pop(AnimationState& clip, const Object& object, float delay = 0, float from = 0);

/// How much larger than at rest the object is at the height of its `PopIn`, as a fraction.
float PopSwing(const Object& object);
Object& FadeIn(Object& object, float seconds = 0.2f);

/// Glides in from that far away.
Object& SlideIn(Object& object, Vec2 from);

Object& Bob(Object& object, float height = 10, float period = 1.8f);
Object& Pulse(Object& object, float scale = 1.07f, float period = 1.1f);
Object& Spin(Object& object, float period = 8);

}  // namespace quelmora
