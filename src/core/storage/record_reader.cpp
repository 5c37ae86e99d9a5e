/*
 * Rebuilds a slime record from the object graph that Nrbf::Read makes of a stream, with
 * KnownPrimitive supplying the primitive types that the record expects. RecordReader then follows
 * the schemas: the C++ type of each member selects a Read overload, and the stored value is found
 * by name, so the order in the stream doesn't matter. Two fields are shared by the whole descent:
 * the name of the current member, for error messages, and the bytes spent so far.
 */
#include "core/storage/record_reader.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "core/nrbf/reader.h"
#include "core/record/serialization_exception.h"
#include "core/storage/stored_types.h"
#include "core/util/text.h"

namespace quelmora {

namespace {

using Nrbf::Node;
using Nrbf::PrimitiveType;
using Nrbf::Value;

/// A stream can refer to one large object many times, and the record gets a copy each time. This bounds the total.
constexpr std::size_t MAX_RECORD_BYTES = 16 << 20;

/// What searching a class's member counts as, so that the same bound holds for time.
constexpr std::size_t BYTES_PER_MEMBER = 64;

// Visits a default record of the class with that name, just to learn the member's C++ type. An
// unknown class or member gives None.
template <Record... Records>
PrimitiveType PrimitiveAmong(std::string_view className, std::string_view memberName) {
    PrimitiveType found = PrimitiveType::None;
    const auto search = [&]<class Type>(const Type& record) {
        Schema<Type>::ForEachMember(record, [&]<class Member>(std::string_view name, const Member&) {
            if (name == memberName) found = Stored::PRIMITIVE<Member>;
        });
    };
    ((className == Schema<Records>::NAME ? search(Records{}) : void()), ...);
    return found;
}

// The enumeration member is tested first, whatever its class is called. A list's class name goes
// on with its item type, hence the test on the prefix. SlimeRecipeData isn't among the records
// because it has no primitive members.
PrimitiveType KnownPrimitive(std::string_view className, std::string_view memberName) {
    if (memberName == Stored::ENUM_VALUE) return PrimitiveType::Int32;
    if (className.starts_with(Stored::LIST_CLASS)) {
        return memberName == Stored::LIST_ITEMS ? PrimitiveType::None : PrimitiveType::Int32;
    }
    return PrimitiveAmong<SlimeData, DecoElementData, MaterialData, LightData, AudioSourceData, Color, Vec3, Quat>(
        className, memberName);
}

/// Recurses over the record's types, never over the graph, so a cycle ends at a member of the wrong type.
class RecordReader {
public:
    explicit RecordReader(const Nrbf::Graph& graph) : graph(graph) {}

    SlimeData ReadRoot() {
        const Value root{.node = graph.root};
        SlimeData slime;
        Read(root, slime);
        // Without this, a missing version would read as zero and the record would pass for the
        // oldest of all. Read has already made sure that the root is an instance.
        if (!Find(graph.nodes[graph.root], "version")) throw SerializationException("Slime data has no version");
        return slime;
    }

private:
    template <Stored::Primitive Type>
    void Read(const Value& value, Type& target) {
        // The stored type must match exactly; an integer isn't converted for a float member.
        Expect(value.primitive == Stored::PRIMITIVE<Type>);
        if constexpr (std::is_same_v<Type, bool>) {
            // Any byte other than zero counts as true. Copying such a byte straight into a bool
            // could leave it with an invalid representation.
            target = value.bytes[0] != 0;
        } else {
            std::memcpy(&target, value.bytes.data(), sizeof target);
        }
    }

    /// Whatever the enumeration is called: the name of the light kinds differs between writers.
    template <Stored::Enumeration Type>
    void Read(const Value& value, Type& target) {
        int number = 0;
        // The number comes either wrapped in an instance or bare.
        Read(value.IsNode() ? Required(Instance(value), Stored::ENUM_VALUE) : value, number);
        target = static_cast<Type>(number);
    }

    template <Record Type>
    void Read(const Value& value, Type& record) {
        const Node& instance = Instance(value);
        Expect(instance.layout->type.className == Schema<Type>::NAME);
        Schema<Type>::ForEachMember(record, [&](std::string_view name, auto& member) {
            memberName = name;
            if (const Value* stored = Find(instance, name)) {
                Read(*stored, member);
            } else {
                // Defaults such as a childCount of 1000 belong to new records, so a member that
                // the stream lacks has to be reset, here to 0.
                Clear(member);
            }
        });
    }

    template <class Type>
    void Read(const Value& value, std::optional<Type>& target) {
        // A null never gets this far: Find returns nullptr for it, and Clear leaves the optional
        // empty.
        Read(value, target.emplace());
    }

    void Read(const Value& value, std::string& text) {
        const ByteView bytes = NodeOf(value, Node::Kind::String).bytes;
        // Paid for before the text is scanned and copied, so the bound covers that work too.
        Spend(bytes.size());
        Expect(GameUtils::IsValidUtf8(AsText(bytes)));
        text = AsText(bytes);
    }

    void Read(const Value& value, Bytes& target) {
        const ByteView bytes = ByteArray(value);
        Spend(bytes.size());
        target.assign(bytes.begin(), bytes.end());
    }

    void Read(const Value& value, DataVersion& version) {
        const ByteView bytes = ByteArray(value);
        // A longer array is accepted, and its extra bytes are ignored.
        Expect(bytes.size() >= version.size());
        std::copy_n(bytes.begin(), version.size(), version.begin());
    }

    // Materials are stored as a plain array. This overload isn't a template, so it wins over the
    // one below, which expects a list object.
    void Read(const Value& value, MaterialDataList& materials) {
        const Node& array = Array(value);
        ReadItems(array, array.length, materials);
    }

    template <class Item>
    void Read(const Value& value, std::vector<Item>& items) {
        const Node& list = Instance(value);
        Expect(list.layout->type.className.starts_with(Stored::LIST_CLASS));
        const Node& array = Array(Required(list, Stored::LIST_ITEMS));
        int size = 0;
        Read(Required(list, Stored::LIST_SIZE), size);
        // The array may have spare room: a list of 5 in an array of 8 reads 5 items. The sign is
        // tested first, since -1 would turn into a huge unsigned number.
        Expect(size >= 0 && static_cast<std::uint32_t>(size) <= array.length);
        ReadItems(array, size, items);
    }

    /// A null name or material keeps its place, which means something; a null decoration is dropped.
    template <class Item>
    void ReadItems(const Node& array, std::size_t count, std::vector<Item>& items) {
        Expect(array.itemType.kind != Nrbf::BinaryType::Primitive);
        // This comes before the reservation, so a short stream that claims a huge count is refused
        // before memory is taken for it.
        Spend(count * sizeof(Item));
        items.clear();
        items.reserve(count);
        for (std::uint32_t position = 0; position < count; ++position) {
            const Value* item = array.At(position);
            // Of the items A, null, B, a material list keeps three entries with an empty one in
            // the middle, while a decoration list keeps two. A new item is in place before it is
            // read into.
            if (item || !Record<Item>) items.emplace_back();
            if (item) Read(*item, items.back());
        }
    }

    // Goes into nested records member by member, because Type{} would bring back their own
    // defaults.
    template <class Type>
    static void Clear(Type& target) {
        if constexpr (Record<Type>) {
            Schema<Type>::ForEachMember(target, [](std::string_view, auto& member) { Clear(member); });
        } else {
            target = Type{};
        }
    }

    // An unknown name gives the position just past the last member, where there is no value.
    // Callers thus can't tell a missing member from a null one.
    static const Value* Find(const Node& instance, std::string_view name) {
        const std::vector<Nrbf::Member>& members = instance.layout->members;
        const auto found =
            std::find_if(members.begin(), members.end(), [name](auto& member) { return member.name == name; });
        return instance.At(static_cast<std::uint32_t>(found - members.begin()));
    }

    const Value& Required(const Node& instance, std::string_view name) const {
        const Value* value = Find(instance, name);
        Expect(value != nullptr);
        return *value;
    }

    const Node& NodeOf(const Value& value, Node::Kind kind) const {
        Expect(value.IsNode() && graph.nodes[value.node].kind == kind);
        return graph.nodes[value.node];
    }

    // Charged on each visit, even to the same node: an instance with 40 members costs 2,560 bytes,
    // so about 6,500 visits use up the limit.
    const Node& Instance(const Value& value) {
        const Node& instance = NodeOf(value, Node::Kind::Instance);
        Spend(instance.length * BYTES_PER_MEMBER);
        return instance;
    }

    const Node& Array(const Value& value) const {
        const Node& array = NodeOf(value, Node::Kind::Array);
        Expect(array.shape.empty());
        return array;
    }

    ByteView ByteArray(const Value& value) const {
        const Node& array = Array(value);
        Expect(array.itemType.kind == Nrbf::BinaryType::Primitive && array.itemType.primitive == PrimitiveType::Byte);
        return array.bytes;
    }

    void Expect(bool isAsExpected) const {
        if (!isAsExpected) throw SerializationException(fmt::format("Slime data has a bad value for '{}'", memberName));
    }

    void Spend(std::size_t bytes) {
        spent += bytes;
        if (spent > MAX_RECORD_BYTES) throw SerializationException("Slime data is too large");
    }

    const Nrbf::Graph& graph;
    // Nested records overwrite it, so a failure names the innermost member reached.
    std::string_view memberName = Schema<SlimeData>::NAME;  ///< the one being read, for the message
    std::size_t spent = 0;
};

}  // namespace

// The reader only refers to the graph, a temporary that lives until this statement ends. The
// record holds copies.
SlimeData ReadRecord(ByteView stream) { return RecordReader(Nrbf::Read(stream, KnownPrimitive)).ReadRoot(); }

}  // namespace quelmora
