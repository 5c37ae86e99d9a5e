#pragma once

#include "engine/ui/controls/control.h"
#include "platform/support/signal.h"

namespace quelmora {

/// Of the toggles under its object, at most one is on.
class ToggleGroup : public Component {};

/// A switch that a tap flips. In a group a tap always switches it on, and says so even when it was on already.
class Toggle : public Control {
public:
    explicit Toggle(bool isOn = false) : isOn(isOn) {}

    bool IsOn() const { return isOn; }
    void SetOn(bool wanted);

    Signal<bool> changed;

private:
    void OnOperated() override;

    bool isOn;
};

}  // namespace quelmora
