/*
 * Writes the objects that can be reached from the root, breadth first. A queue holds nodes that
 * were referred to but not yet written, and writing one may add more. Embedded instances are
 * written inside their owner, and so is a string where it is first met; other objects are left as
 * references. A layout is written with its first instance, whose id later instances name, and a
 * library is declared ahead of the first record that needs it.
 */
#include "core/nrbf/writer.h"

#include <map>
#include <optional>
#include <queue>
#include <utility>

#include "core/nrbf/byte_writer.h"

namespace quelmora {

namespace Nrbf {
namespace {

using ObjectId = std::int32_t;

constexpr ObjectId NO_HEADERS = -1;

class Writer {
public:
    explicit Writer(const Graph& graph) : graph(graph), ids(graph.nodes.size()) {}

    Bytes WriteGraph() && {
        // Gives the root id 1 and puts it in the queue. The graph must therefore have at least one
        // node.
        out.Write(RecordType::SerializedStreamHeader, Schedule(graph.root), NO_HEADERS, MAJOR_VERSION, MINOR_VERSION);
        // The front stays in the queue while it is written, and what it refers to is added behind
        // it.
        for (; !waiting.empty(); waiting.pop()) WriteObject(graph.nodes[waiting.front()], ids[waiting.front()]);
        out.Write(RecordType::MessageEnd);
        return std::move(out.bytes);
    }

private:
    /// A standard writer uses up an id whenever it looks an object up, unless it is the one it looked up last.
    ObjectId IdOf(NodeIndex node) {
        // With `nextId` at 5, looking up a node that already has id 2 returns 2 but moves `nextId`
        // to 6. Asking for the same node again straight away leaves it at 6.
        if (std::exchange(lastLookedUp, node) != node) {
            const ObjectId id = nextId++;
            if (ids[node] == 0) ids[node] = id;
        }
        return ids[node];
    }

    ObjectId Schedule(NodeIndex node) {
        // Has to come before `IdOf`, which gives the node an id: the 0 is what shows that it is
        // new, and so it is queued only once.
        if (ids[node] == 0) waiting.push(node);
        return IdOf(node);
    }

    void WriteObject(const Node& node, ObjectId id) {
        switch (node.kind) {
            case Node::Kind::String: return out.Write(RecordType::BinaryObjectString, id, AsText(node.bytes));
            case Node::Kind::Instance: return WriteInstance(node, id);
            case Node::Kind::Array: return WriteArray(node, id);
        }
    }

    void WriteInstance(const Node& instance, ObjectId id) {
        // Layouts are told apart by address, not by content. The id may be negative, when the
        // first instance is an embedded one.
        const auto [first, isFirst] = firstInstances.try_emplace(instance.layout, id);
        if (isFirst) {
            WriteLayout(*instance.layout, id);
        } else {
            out.Write(RecordType::ClassWithId, id, first->second);
        }
        for (std::uint32_t position = 0; position < instance.length; ++position) {
            if (const Value* value = instance.At(position)) {
                WriteValue(*value, instance.layout->members[position].type);
            } else {
                // Null members are written one by one, unlike the runs in `WriteArray`.
                WriteNulls(1);
            }
        }
    }

    void WriteLayout(const ClassLayout& layout, ObjectId id) {
        // A library is a record of its own, so all that the layout needs must be out before the
        // class record begins.
        DeclareLibrary(layout.type);
        for (const Member& member : layout.members) DeclareLibrary(member.type);

        const bool isSystem = layout.type.kind == BinaryType::SystemClass;
        out.Write(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id,
                  layout.type.className, static_cast<std::int32_t>(layout.members.size()));
        // Names, then kinds, then details, in three passes: `Reader::ReadLayout` expects them
        // grouped like this.
        for (const Member& member : layout.members) out.Write(member.name);
        for (const Member& member : layout.members) out.Write(member.type.kind);
        for (const Member& member : layout.members) WriteTypeDetails(member.type);
        if (!isSystem) out.Write(libraries.at(layout.type.library));
    }

    void WriteArray(const Node& array, ObjectId id) {
        const Type& itemType = array.itemType;
        DeclareLibrary(itemType);
        if (!array.shape.empty()) {
            // The stored shape already holds the rank, lengths and lower bounds, so only the item
            // type is still to come.
            out.Write(RecordType::BinaryArray, id, array.shape, itemType.kind);
        } else if (const std::optional<RecordType> record = ShortArrayRecord(itemType.kind)) {
            out.Write(*record, id, array.length);
        } else {
            out.Write(RecordType::BinaryArray, id, ArrayShape::Single, std::int32_t{1}, array.length, itemType.kind);
        }
        // Writes nothing for `Object` and `String`, whose short records already imply the item
        // type.
        WriteTypeDetails(itemType);
        if (itemType.kind == BinaryType::Primitive) return out.Write(array.bytes);

        // Turns the gaps between positions back into nulls. With length 6 and values at 1 and 4,
        // it writes 1 null, a value, 2 nulls, a value and 1 null.
        std::uint32_t position = 0;
        for (const Value& value : array.values) {
            WriteNulls(value.position - position);
            WriteValue(value, itemType);
            position = value.position + 1;
        }
        WriteNulls(array.length - position);
    }

    static std::optional<RecordType> ShortArrayRecord(BinaryType itemKind) {
        switch (itemKind) {
            case BinaryType::Primitive: return RecordType::ArraySinglePrimitive;
            case BinaryType::Object: return RecordType::ArraySingleObject;
            case BinaryType::String: return RecordType::ArraySingleString;
            default: return std::nullopt;
        }
    }

    void WriteValue(const Value& value, const Type& declared) {
        if (!value.IsNode()) {
            // A declared primitive stands bare. Anywhere else its type must go in front, or a
            // reader couldn't tell where it ends.
            if (declared.kind != BinaryType::Primitive) out.Write(RecordType::MemberPrimitiveTyped, value.primitive);
            return out.Write(value.bytes);
        }
        const Node& node = graph.nodes[value.node];
        // Takes its number from the same sequence as the other ids, but negated: with `nextId` at
        // 7 it gets -7, and 8 comes next. It doesn't go through `IdOf`, so `ids` keeps its 0.
        if (node.isEmbedded) return WriteObject(node, -nextId++);
        if (node.kind == Node::Kind::String && ids[value.node] == 0) return WriteObject(node, IdOf(value.node));
        out.Write(RecordType::MemberReference, Schedule(value.node));
    }

    // Picks the shortest record: none for 0, a plain null for 1, a one-byte count for 2 to 255,
    // and a four-byte count from 256 on.
    void WriteNulls(std::uint32_t count) {
        if (count > 0xFF) {
            out.Write(RecordType::ObjectNullMultiple, count);
        } else if (count > 1) {
            out.Write(RecordType::ObjectNullMultiple256, static_cast<std::uint8_t>(count));
        } else if (count == 1) {
            out.Write(RecordType::ObjectNull);
        }
    }

    void WriteTypeDetails(const Type& type) {
        using enum BinaryType;
        if (type.kind == Primitive || type.kind == PrimitiveArray) out.Write(type.primitive);
        if (type.kind == SystemClass || type.kind == Class) out.Write(type.className);
        if (type.kind == Class) out.Write(libraries.at(type.library));
    }

    void DeclareLibrary(const Type& type) {
        // Only the first use of a library stores `nextId` and goes on to write the record with
        // that id.
        if (type.kind != BinaryType::Class || !libraries.try_emplace(type.library, nextId).second) return;
        out.Write(RecordType::BinaryLibrary, nextId++, type.library);
        // Makes the next `IdOf` use up an id even if it asks for the same node as before.
        lastLookedUp.reset();
    }

    const Graph& graph;
    ByteWriter out;
    std::queue<NodeIndex> waiting;
    std::vector<ObjectId> ids;  ///< by node; 0 until it has one
    ObjectId nextId = 1;
    std::optional<NodeIndex> lastLookedUp;
    std::map<const ClassLayout*, ObjectId> firstInstances;
    std::map<std::string_view, ObjectId> libraries;
};

}  // namespace

Bytes Write(const Graph& graph) { return Writer(graph).WriteGraph(); }

}  // namespace Nrbf

}  // namespace quelmora
