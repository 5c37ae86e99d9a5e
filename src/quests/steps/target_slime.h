#pragma once

#include "engine/math/color.h"
#include "quests/levels/challenge_data.h"

namespace quelmora {

/// The tint of the level's target on that base, which keeps its own for the colour "None".
Color TargetColor(const ChallengeData& level, std::string_view protoName);

/// Makes the level's target of the live slime, at once.
void PreviewAnswer(const ChallengeData& level);

}  // namespace quelmora
