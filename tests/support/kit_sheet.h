#pragma once

#include "engine/scene/object.h"

namespace quelmora {

/// A full screen of everything in the kit, with the scrolling list "Shelf" and the hidden "DeleteDialog".
void BuildKitSheet(Object& canvas);

}  // namespace quelmora
