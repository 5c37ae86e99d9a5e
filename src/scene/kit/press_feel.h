#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/draw_effect.h"

namespace quelmora {

/// Makes the control on its object squash under a finger, wobble back, click, and turn dull while it takes no input.
/// It is added before the control, so that it hears of a click before a handler can hide the object.
class PressFeel : public DrawEffect, public PressHandler {
public:
    bool dullsWhenOff = true;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    const Control& GetControl();
    float WantedDullness();

    Handle<Control> control;
    float squash = 0;  ///< 1 when fully pressed
    float squashSpeed = 0;
    bool isNewlyShown = false;
};

}  // namespace quelmora
