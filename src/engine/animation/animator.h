#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace quelmora {

/// A state machine that plays clips on its object and that object's descendants.
class Animator : public Component {
public:
    /// A trigger that no transition wants is dropped.
    void SetTrigger(std::string_view trigger);
    void SetBool(std::string_view flag, bool value);

    /// Follows pending transitions and moves the clip on; with 0 it only shows the new state at once.
    void Advance(float seconds);

    float speed = 1;
};

}  // namespace quelmora
