#pragma once

#include <map>
#include <string>

#include "core/storage/slime_ui_element.h"

namespace quelmora {

/// What the player is told a slime is called, also when it has no label.
class SlimeCaptions {
public:
    SlimeCaptions();

    std::string Of(const SlimeUIElement& elem) const;

private:
    std::map<std::string, std::string> captions;  ///< for the built-in slimes whose name doesn't read well
};

}  // namespace quelmora
