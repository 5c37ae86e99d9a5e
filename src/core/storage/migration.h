#pragma once

#include "core/record/slime_data.h"

namespace quelmora {

/// Fills in what the record's version didn't have yet. The record keeps that version, and its old members.
void Migrate(SlimeData& slime);

}  // namespace quelmora
