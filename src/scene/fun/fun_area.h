#pragma once

#include "scene/stage.h"

namespace quelmora {

void BuildFunArea(const Stage& stage);

}  // namespace quelmora
