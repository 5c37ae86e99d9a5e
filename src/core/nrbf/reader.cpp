/*
 * Turns a byte stream into a graph in one forward pass, then replaces object ids by node indices.
 * Top-level records are read one after another, and a stack of unfinished nodes takes the place of
 * recursion: an object met as a value goes on top and is read to its end before its owner goes on.
 * Layouts and libraries are remembered by id as they appear, because later records name them by id
 * alone. Object ids wait until the end, since a reference may point forward.
 */
#include "core/nrbf/reader.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "core/nrbf/byte_reader.h"

namespace quelmora {

namespace Nrbf {
namespace {

using ObjectId = std::int32_t;

constexpr std::uint32_t MAX_RANK = 32;

class Reader {
public:
    Reader(ByteView stream, const PrimitiveLookup& lookup) : in(stream), lookup(lookup) {}

    // Can be called on an rvalue only, because it moves the graph out. The layout pointers in the
    // nodes survive this: moving a deque leaves its elements where they are.
    Graph ReadGraph() && {
        const ObjectId rootId = ReadHeader();
        // An object with values to read puts itself on the stack, so the inner loop must drain it
        // before the next top-level record can be told apart from a value.
        for (RecordType record; (record = NextRecord()) != RecordType::MessageEnd;) {
            ReadObject(record);
            while (!unfinished.empty()) ReadNextValue();
        }
        ResolveIds(rootId);
        return std::move(graph);
    }

private:
    /// A node whose values are being read. These stack up in place of recursive calls.
    struct Unfinished {
        // Stays valid while more nodes are added, because `Graph::nodes` is a deque that grows
        // only at its end.
        Node* node;
        // The next position to read. It moves on before the value there is read.
        std::uint32_t position;
    };

    ObjectId ReadHeader() {
        if (in.Read<RecordType>() != RecordType::SerializedStreamHeader) in.Fail("no header");
        const auto rootId = in.Read<ObjectId>();
        in.Read<ObjectId>();  // names the headers of a remote call
        if (in.Read<std::int32_t>() != MAJOR_VERSION || in.Read<std::int32_t>() != MINOR_VERSION) {
            in.Fail("unknown format version");
        }
        return rootId;
    }

    /// Takes in the libraries, which may stand before any record.
    RecordType NextRecord() {
        while (true) {
            // Libraries count too, so a stream of nothing but libraries also reaches the limit.
            CountElements(1);
            const auto record = in.Read<RecordType>();
            if (record != RecordType::BinaryLibrary) return record;
            const auto id = in.Read<ObjectId>();
            // A repeated id replaces the earlier name for the records that follow.
            libraries[id] = in.ReadString();
        }
    }

    // Reads one value of the topmost node, or takes the node off the stack when none is left. A
    // value that is an object ends up above its owner, so the next call continues with that
    // object.
    void ReadNextValue() {
        Node& owner = *unfinished.back().node;
        // Advanced first, because `ReadObject` may grow the stack and move its entries. `owner`
        // isn't affected, as it refers to the node itself.
        const std::uint32_t position = unfinished.back().position++;
        if (position == owner.length) return unfinished.pop_back();

        // An instance has a type for each member, an array one type for all its items. Strings
        // have length 0 and never get here.
        const Type& type = owner.layout ? owner.layout->members[position].type : owner.itemType;
        // A declared primitive is stored without a record type in front, so it is counted here
        // instead of in `NextRecord`.
        if (type.kind == BinaryType::Primitive) {
            CountElements(1);
            return ReadPrimitive(owner, position, type.primitive);
        }
        switch (const RecordType record = NextRecord()) {
            // Nothing is stored for a null: the gap in the positions stands for it.
            case RecordType::ObjectNull: return;
            case RecordType::ObjectNullMultiple256: return SkipNulls(position, in.Read<std::uint8_t>());
            case RecordType::ObjectNullMultiple: return SkipNulls(position, in.ReadCount());
            case RecordType::MemberPrimitiveTyped: return ReadPrimitive(owner, position, in.ReadPrimitiveType());
            case RecordType::MemberReference: return Refer(owner, position, in.Read<ObjectId>());
            // A nested object is linked to its owner by id, just like a reference. Only its head
            // has been read at this point.
            default: return Refer(owner, position, ReadObject(record));
        }
    }

    void ReadPrimitive(Node& owner, std::uint32_t position, PrimitiveType type) {
        owner.values.push_back({.position = position, .primitive = type, .bytes = in.ReadPrimitives(type, 1)});
    }

    /// The object may come later in the stream, so the value holds its id until `ResolveIds`.
    static void Refer(Node& owner, std::uint32_t position, ObjectId id) {
        // A negative id survives the casts: -1 is held as 4294967295 and becomes -1 again in
        // `ResolveIds`.
        owner.values.push_back({.position = position, .node = static_cast<NodeIndex>(id)});
    }

    void SkipNulls(std::uint32_t position, std::uint32_t count) {
        // The position is below the length here, so the subtraction can't wrap. With length 5 and
        // position 3, a run of 1 or 2 passes and a run of 3 fails.
        if (count == 0 || count > unfinished.back().node->length - position) in.Fail("bad run of nulls");
        // Overwrites the step of one that `ReadNextValue` took: a run of 3 from position 2 makes 5
        // the next one.
        unfinished.back().position = position + count;
    }

    /// Reads what stands before the object's values, and leaves those to `ReadNextValue`.
    ObjectId ReadObject(RecordType record) {
        const auto id = in.Read<ObjectId>();
        const NodeIndex index = graph.Add(ReadNode(record, id));
        ids.emplace_back(id, index);

        Node& node = graph.nodes[index];
        // Strings and arrays have no layout, so a negative id doesn't mark them as embedded.
        node.isEmbedded = node.layout && id < 0;
        // Primitive items are taken as one block of bytes and get no entries in `values`. The item
        // type of strings and instances keeps its default, `Object`, so they go on to the length
        // check.
        if (node.itemType.kind == BinaryType::Primitive) {
            node.bytes = in.ReadPrimitives(node.itemType.primitive, node.length);
        } else if (node.length > 0) {
            unfinished.push_back({&node, 0});
        }
        return id;
    }

    Node ReadNode(RecordType record, ObjectId id) {
        using enum RecordType;
        switch (record) {
            case BinaryObjectString: return {.kind = Node::Kind::String, .bytes = AsBytes(in.ReadString())};
            // Names an earlier object, not a layout. If object 5 brought the layout, a later
            // record with id 9 that names 5 shares the same pointer.
            case ClassWithId: return InstanceOf(Earlier(layouts, "unknown class id"));
            case SystemClassWithMembers:
            case ClassWithMembers:
            case SystemClassWithMembersAndTypes:
            case ClassWithMembersAndTypes: return InstanceOf(layouts[id] = &graph.Keep(ReadLayout(record)));
            case BinaryArray: return ReadShapedArray();
            case ArraySinglePrimitive: return ReadSingleArray(BinaryType::Primitive);
            case ArraySingleObject: return ReadSingleArray(BinaryType::Object);
            case ArraySingleString: return ReadSingleArray(BinaryType::String);
            default: in.Fail("unexpected record");
        }
    }

    static Node InstanceOf(const ClassLayout* layout) {
        return {.kind = Node::Kind::Instance,
                .length = static_cast<std::uint32_t>(layout->members.size()),
                .layout = layout};
    }

    // The order of the reads is the order in the stream: class name, member count, names, types if
    // the record has them, and the library id last.
    ClassLayout ReadLayout(RecordType record) {
        using enum RecordType;
        ClassLayout layout{.type = {.kind = BinaryType::SystemClass, .className = in.ReadString()}};
        const std::uint32_t count = in.ReadCount();
        // Counted before the loop, so an excessive count fails before any name is read.
        CountElements(count);
        for (std::uint32_t i = 0; i < count; ++i) layout.members.push_back({.name = in.ReadString()});

        if (record == ClassWithMembersAndTypes || record == SystemClassWithMembersAndTypes) {
            // The kinds of all members come first, and then the details of those that have any,
            // hence two loops.
            for (Member& member : layout.members) member.type.kind = in.Read<BinaryType>();
            for (Member& member : layout.members) member.type = ReadType(member.type.kind);
        } else if (lookup) {
            for (Member& member : layout.members) {
                // Members that the lookup doesn't know stay `Object`, and their values are read as
                // records.
                member.type.primitive = lookup(layout.type.className, member.name);
                if (member.type.primitive != PrimitiveType::None) member.type.kind = BinaryType::Primitive;
            }
        }
        if (record == ClassWithMembersAndTypes || record == ClassWithMembers) {
            layout.type.kind = BinaryType::Class;
            layout.type.library = ReadLibrary();
        }
        return layout;
    }

    Type ReadType(BinaryType kind) {
        using enum BinaryType;
        // Fails before any detail is read. Of the kinds that pass, some have no details and take
        // nothing more from the stream.
        if (kind > PrimitiveArray) in.Fail("unknown member type");
        Type type{.kind = kind};
        if (kind == Primitive || kind == PrimitiveArray) type.primitive = in.ReadPrimitiveType();
        if (kind == SystemClass || kind == Class) type.className = in.ReadString();
        if (kind == Class) type.library = ReadLibrary();
        return type;
    }

    std::string_view ReadLibrary() { return Earlier(libraries, "unknown library id"); }

    Node ReadSingleArray(BinaryType itemKind) {
        // Braced initializers are evaluated from left to right, so the length is read before the
        // item type, as the stream has them.
        return {.kind = Node::Kind::Array, .length = in.ReadCount(), .itemType = ReadType(itemKind)};
    }

    // Flattens an array of any rank into one run of items: lengths 3 and 4 give 12. The dimensions
    // survive only in `shape`.
    Node ReadShapedArray() {
        const std::size_t start = in.Position();
        const auto shape = in.Read<ArrayShape>();
        const std::uint32_t rank = in.ReadCount();
        if (shape > ArrayShape::RectangularOffset || rank == 0 || rank > MAX_RANK) in.Fail("bad array shape");

        std::uint64_t length = 1;
        for (std::uint32_t i = 0; i < rank; ++i) {
            length *= in.ReadCount();
            // Checked after each factor, so the 64-bit product can't wrap. 65536 by 65536 gives
            // 4294967296 and fails, where 32 bits would have given 0.
            if (length > std::numeric_limits<std::int32_t>::max()) in.Fail("array too long");
        }
        bool startsAtZero = true;
        // Lower bounds are present only for the shapes from `SingleOffset` on, one for each
        // dimension.
        for (std::uint32_t i = 0; shape >= ArrayShape::SingleOffset && i < rank; ++i) {
            if (in.Read<std::int32_t>() != 0) startsAtZero = false;
        }

        Node array{.kind = Node::Kind::Array, .length = static_cast<std::uint32_t>(length)};
        // Must come before the item type is read: the bytes then run from the shape to the last
        // length or lower bound, which is the part that the writer puts back unchanged.
        if (rank > 1 || !startsAtZero || shape == ArrayShape::Jagged) array.shape = in.Since(start);
        array.itemType = ReadType(in.Read<BinaryType>());
        return array;
    }

    /// Reads the id of something that an earlier record must have defined.
    template <class Defined>
    Defined Earlier(const std::map<ObjectId, Defined>& defined, std::string_view problem) {
        const auto found = defined.find(in.Read<ObjectId>());
        if (found == defined.end()) in.Fail(problem);
        return found->second;
    }

    void ResolveIds(ObjectId rootId) {
        // Sorting brings equal ids together for the check below and lets `IndexOf` search by
        // halves. The pairs (7, 1), (-3, 2) and (1, 0) become (-3, 2), (1, 0) and (7, 1).
        std::sort(ids.begin(), ids.end());
        const auto haveOneId = [](const auto& a, const auto& b) { return a.first == b.first; };
        if (std::adjacent_find(ids.begin(), ids.end(), haveOneId) != ids.end()) in.Fail("two objects with one id");

        graph.root = IndexOf(rootId);
        for (Node& node : graph.nodes) {
            for (Value& value : node.values) {
                // From here on `node` is an index into `graph.nodes` and no longer an id.
                if (value.IsNode()) value.node = IndexOf(static_cast<ObjectId>(value.node));
            }
        }
    }

    NodeIndex IndexOf(ObjectId id) const {
        // Index 0 sorts no later than any other index with the same id, so the search can't step
        // past the match.
        const auto found = std::lower_bound(ids.begin(), ids.end(), std::pair{id, NodeIndex{0}});
        if (found == ids.end() || found->first != id) in.Fail("reference to a missing object");
        return found->second;
    }

    void CountElements(std::size_t count) {
        elements += count;
        if (elements > MAX_ELEMENTS) in.Fail("too many elements");
    }

    ByteReader in;
    // Held by reference, so the function must outlive the reader. `Read` builds the reader and
    // uses it up in one expression.
    const PrimitiveLookup& lookup;
    Graph graph;
    std::vector<Unfinished> unfinished;
    std::size_t elements = 0;

    // Ordered rather than hashed: the stream chooses the ids, and could make them all collide.
    std::vector<std::pair<ObjectId, NodeIndex>> ids;
    // By the id of the object whose record brought the layout.
    std::map<ObjectId, const ClassLayout*> layouts;
    std::map<ObjectId, std::string_view> libraries;
};

}  // namespace

Graph Read(ByteView stream, const PrimitiveLookup& lookup) { return Reader(stream, lookup).ReadGraph(); }

}  // namespace Nrbf

}  // namespace quelmora
