#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace quelmora {

namespace GDPRValidation {

/// `error` is empty on success.
using Answer = std::function<void(bool inEeaOrUnknown, const std::string& error)>;

/// Asks the advertising network whether the request comes from the European Economic Area.
/// No answer is given once the caller is gone.
void GDPRStatusCheck(Component& caller, const std::string& publisherId, Answer answer);

}  // namespace GDPRValidation

}  // namespace quelmora
