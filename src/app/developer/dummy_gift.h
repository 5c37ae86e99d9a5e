#pragma once

namespace quelmora {

/// Receives the current slime as a gift under a new identifier. A duplicate is in the collection before it arrives.
void DummyGiftRecieve(bool isDuplicate);

}  // namespace quelmora
