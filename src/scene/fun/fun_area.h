#pragma once

#include "scene/stage.h"

namespace quelmora {

/// The screen, and all that is started from it.
void BuildFunArea(const Stage& stage);

// Its parts, a file for each.
void BuildGuessing(const Stage& stage);
void BuildPainting(const Stage& stage);
void BuildMonster(const Stage& stage);
void BuildPhoto(const Stage& stage);
void BuildFinishedPicture(const Stage& stage);

}  // namespace quelmora
