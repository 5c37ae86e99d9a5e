#pragma once

#include "engine/scene/object.h"

namespace quelmora {

/// Deleting a gallery slime, and buying one.
void BuildGalleryDialogs(Object& dialogs);

}  // namespace quelmora
