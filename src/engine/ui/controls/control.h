#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace quelmora {

/// Something that a finger operates.
class Control : public Component, public PressHandler {
public:
    /// Running and interactable, and so is every group above it.
    bool TakesInput() const;

    /// A finger is down on it.
    bool IsPressed() const;

    bool interactable = true;
};

}  // namespace quelmora
