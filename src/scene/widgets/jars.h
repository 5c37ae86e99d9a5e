#pragma once

#include <string>

#include "scene/kit/basics.h"

namespace quelmora {

/// A `CanisterHolder`. Its jar takes the placement's height, and is 5 wide to 6 high.
Object& JarHolder(Object& parent, std::string name, const Placement& placement);

/// Gives each jar of the catalogue its template.
void BuildJarTemplates();

}  // namespace quelmora
