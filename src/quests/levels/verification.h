#pragma once

#include "quests/levels/challenge_data.h"

namespace quelmora {

class CreateData;

/// Logs each of the level's faults as an error, and returns how many of them count.
int Verify(const ChallengeData& level, const CreateData& catalogue);

}  // namespace quelmora
