/*
 * Finds values by binary search, and takes in nodes, layouts and texts at the end of deques, so
 * references to earlier ones stay valid.
 */
#include "core/nrbf/graph.h"

#include <algorithm>
#include <utility>

namespace quelmora {

namespace Nrbf {

const Value* Node::At(std::uint32_t position) const {
    // Relies on ascending positions. With values at 0 and 2, asking for 1 lands on 2 and gives
    // null.
    const auto found = std::partition_point(values.begin(), values.end(),
                                            [position](const Value& value) { return value.position < position; });
    return found != values.end() && found->position == position ? &*found : nullptr;
}

NodeIndex Graph::Add(Node node) {
    nodes.push_back(std::move(node));
    return static_cast<NodeIndex>(nodes.size() - 1);
}

const ClassLayout& Graph::Keep(ClassLayout layout) { return layouts.emplace_back(std::move(layout)); }

std::string_view Graph::Keep(std::string text) { return texts.emplace_back(std::move(text)); }

}  // namespace Nrbf

}  // namespace quelmora
