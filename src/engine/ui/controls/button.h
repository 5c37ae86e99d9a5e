#pragma once

#include "engine/ui/controls/control.h"
#include "platform/support/signal.h"

namespace quelmora {

class Button : public Control {
public:
    Signal<> clicked;
};

}  // namespace quelmora
