#pragma once

#include "core/record/slime_data.h"

namespace quelmora {

constexpr int MAX_DECO_PIECES = 20'000;

/// Throws `SerializationException` for a record that would hang or poison the game.
void Validate(const SlimeData& slime);

}  // namespace quelmora
