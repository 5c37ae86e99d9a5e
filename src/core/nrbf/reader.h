#pragma once

#include <functional>

#include "core/nrbf/graph.h"

namespace quelmora {

namespace Nrbf {

/// A stream may leave out the types of a class's members. Primitives are then stored bare, so only someone who knows
/// the class can tell where they end. Answers `PrimitiveType::None` for any other member.
using PrimitiveLookup = std::function<PrimitiveType(std::string_view className, std::string_view memberName)>;

/// The most records, values and member names in a stream, which bounds the time and memory that a hostile one costs.
/// An array of primitives and a run of nulls count as one.
constexpr std::size_t MAX_ELEMENTS = 125'000;

/// Reads any stream that holds an object graph, without recursion. The graph points into `stream`.
/// Throws `SerializationException`.
Graph Read(ByteView stream, const PrimitiveLookup& lookup = {});

}  // namespace Nrbf

}  // namespace quelmora
