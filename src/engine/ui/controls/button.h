/*
 * Turns the click that the base control lets through into a signal.
 */
#pragma once

#include "engine/ui/controls/control.h"
#include "platform/support/signal.h"

namespace quelmora {

class Button : public Control {
public:
    Signal<> clicked;

private:
    void OnOperated() override { clicked.Emit(); }
};

}  // namespace quelmora
