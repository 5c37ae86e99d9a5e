#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "platform/support/signal.h"

namespace quelmora {

/// Something that a finger operates. It is reached through a ray-cast target on its object or under it.
class Control : public Component, public PressHandler {
public:
    /// Running and interactable, and so is every group above it.
    bool TakesInput() const;

    /// A finger is down on it.
    bool IsPressed() const { return isPressed; }

    bool interactable = true;
    Signal<bool> pressedChanged;

protected:
    /// A click, while it takes input.
    virtual void OnOperated() {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnDisable() override { SetPressed(false); }

private:
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent& event) override;

    void SetPressed(bool isDown);

    bool isPressed = false;
};

}  // namespace quelmora
