#pragma once

#include <string>

#include "play/device/scripted_device.h"
#include "play/dice.h"

namespace quelmora {

/// What happens to the monkey's device from outside the game.
class OutsideWorld {
public:
    OutsideWorld(ScriptedDevice& device, Dice& dice) : device(device), dice(dice) {}

    /// A new gift, one that has arrived or been sent before, or one that was cut short on its way.
    std::string SomeLink();

    /// Does nothing while none is scheduled.
    void TapSomeNotification();

    /// The picker, the share sheet and the rest mostly do as they are asked, and sometimes refuse.
    void ChangeAnswers();

private:
    std::string SomePackagedFile(std::string_view folder);

    ScriptedDevice& device;
    Dice& dice;
    std::vector<std::string> links;
};

}  // namespace quelmora
