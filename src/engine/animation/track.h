#pragma once

#include <vector>

#include "engine/math/easing.h"
#include "engine/scene/object.h"

namespace quelmora {

template <class Value>
struct Keyframe {
    float time;
    Value value;
    Ease::Curve ease = Ease::SineInOut;  ///< of the way from the key before
};

/// In order of time, at least one. The first value holds before them, the last one after them.
template <class Value>
using Keys = std::vector<Keyframe<Value>>;

template <class Value>
Value Sample(const Keys<Value>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe<Value>& last = *std::prev(next);
    return last.value + (next->value - last.value) * next->ease((time - last.time) / (next->time - last.time));
}

/// Changes one property of one object over time.
class Track {
public:
    virtual ~Track() = default;
    virtual void Apply(Object& target, float time) = 0;

    /// Puts back what the property would be without this track.
    virtual void Restore(Object& target) = 0;
};

}  // namespace quelmora
