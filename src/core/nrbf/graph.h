#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/nrbf/format.h"
#include "platform/support/bytes.h"

namespace quelmora {

namespace Nrbf {

/// The declared type of a member, or of an array's items.
struct Type {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  ///< of a primitive, or an array of them
    std::string_view className;
    std::string_view library;  ///< only of `BinaryType::Class`
};

struct Member {
    std::string_view name;
    Type type;
};

/// What the instances of a class share.
struct ClassLayout {
    Type type;
    std::vector<Member> members;
};

using NodeIndex = std::uint32_t;

/// A member or an item that isn't null: a primitive, or else a node.
struct Value {
    bool IsNode() const { return primitive == PrimitiveType::None; }

    std::uint32_t position = 0;
    NodeIndex node = 0;
    PrimitiveType primitive = PrimitiveType::None;
    ByteView bytes;  ///< the primitive as it is stored
};

/// A string, an instance of a class, or an array.
struct Node {
    enum class Kind : std::uint8_t { String, Instance, Array };

    /// Null where the node holds null.
    const Value* At(std::uint32_t position) const;

    Kind kind = Kind::String;
    bool isEmbedded = false;   ///< of a value type, so it is stored inside its owner
    std::uint32_t length = 0;  ///< its members or items, null ones included
    const ClassLayout* layout = nullptr;
    Type itemType;
    ByteView shape;  ///< as stored; empty for an array of one dimension that starts at 0
    ByteView bytes;  ///< a string's text, or the items of an array of primitives

    /// In ascending position. Nulls are left out, so that a long run of them costs nothing.
    std::vector<Value> values;
};

/// The objects of one stream. It copies no text or bytes: what they point into must outlive it, or be given to `Keep`.
class Graph {
public:
    Graph() = default;
    Graph(Graph&&) = default;

    NodeIndex Add(Node node);
    const ClassLayout& Keep(ClassLayout layout);
    std::string_view Keep(std::string text);

    std::deque<Node> nodes;
    NodeIndex root = 0;

private:
    std::deque<ClassLayout> layouts;
    std::deque<std::string> texts;
};

}  // namespace Nrbf

}  // namespace quelmora
