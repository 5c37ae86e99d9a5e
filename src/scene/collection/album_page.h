#pragma once

#include "scene/stage.h"

namespace quelmora {

/// Furnishes the selection's Album tab, so it comes after that screen.
void BuildAlbumPage(const Stage& stage);

}  // namespace quelmora
