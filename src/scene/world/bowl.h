#pragma once

#include "engine/scene/object.h"

namespace quelmora {

/// "Bowl", hidden, with the two tables "CircleBowl" and "QuestBowl". Each hides the sheet outside its bowl, whose wall
/// slopes so that a slime which rises towards z 0 fills it.
Object& BuildBowl(Object& root);

}  // namespace quelmora
