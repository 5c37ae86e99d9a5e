#pragma once

#include "engine/scene/component.h"

namespace quelmora {

/// Fades a subtree of the interface and says whether it takes input.
class CanvasGroup : public Component {
public:
    /// Visible and taking input, or neither.
    void Enable(bool isOn) {
        alpha = isOn ? 1 : 0;
        interactable = blocksRaycasts = isOn;
    }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Neither draws nor lets fingers reach what lies outside its object's rectangle.
class ClipRect : public Component {};

}  // namespace quelmora
