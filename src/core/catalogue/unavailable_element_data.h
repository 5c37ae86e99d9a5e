#pragma once

#include <string>

#include "core/catalogue/create_element.h"
#include "engine/scene/object.h"

namespace quelmora {

/// A choice button whose element is locked for a time after the first run.
struct UnavailableElementData {
    Handle<Object> buttonObj;
    int lockMinutes = 0;
    int secondsLeft = 0;
    bool isAvailable = false;
    bool isEnabled = false;  ///< no earlier entry of its kind is still locked
    CreateElement::ElemType elementType = CreateElement::ElemType::proto;
    std::string elemName;
    std::string elemPic;  ///< the path of a texture
};

}  // namespace quelmora
