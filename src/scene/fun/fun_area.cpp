#include "scene/fun/fun_area.h"

#include "scene/kit/kit.h"

namespace quelmora {

void BuildFunArea(const Stage& stage) { Backdrop(stage.screens, "FunAreaPanel"); }

}  // namespace quelmora
