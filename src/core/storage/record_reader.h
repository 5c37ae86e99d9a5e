#pragma once

#include "core/record/slime_data.h"

namespace quelmora {

/// The record in an object stream. Members that the stream lacks are zero, and those the record lacks are skipped.
/// Throws `SerializationException`.
SlimeData ReadRecord(ByteView stream);

}  // namespace quelmora
