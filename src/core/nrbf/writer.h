#pragma once

#include "core/nrbf/graph.h"

namespace quelmora {

namespace Nrbf {

/// The stream with full type information, in the record order and with the ids that a standard writer gives it.
Bytes Write(const Graph& graph);

}  // namespace Nrbf

}  // namespace quelmora
