/*
 * Turns a slime record into an object graph and hands that to Nrbf::Write. GraphBuilder walks the
 * schemas and pairs each member's declared type with its stored value, then adds a node for the
 * owner; children are added first, because the owner refers to them by index. Nodes and types
 * mostly hold views, so text made on the way is handed to graph.Keep, while the rest stays in the
 * caller's record and names. Layouts, strings, byte arrays and empty arrays are shared within one
 * graph.
 */
#include "core/storage/record_writer.h"

#include <algorithm>
#include <bit>
#include <map>

#include <fmt/core.h>

#include "core/nrbf/writer.h"
#include "core/storage/stored_types.h"
#include "core/util/text.h"

namespace quelmora {

namespace {

using Nrbf::BinaryType;
using Nrbf::Node;
using Nrbf::NodeIndex;
using Nrbf::PrimitiveType;
using Nrbf::Type;
using Nrbf::Value;

constexpr std::string_view STRING_CLASS =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// A standard list that was filled item by item has room for 4, 8, 16 and so on.
std::size_t ListCapacity(std::size_t size) { return size == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(size)); }

/// `TypeOf` gives a member's declared type, and `Store` its value, which is empty for null.
class GraphBuilder {
public:
    explicit GraphBuilder(const AppConfig& names) : names(names) {}

    // Callable only on an expiring builder, since it moves the graph out. A record always has a
    // value, so the slot can be dereferenced.
    Nrbf::Graph Build(const SlimeData& slime) && {
        graph.root = Store(slime)->node;
        return std::move(graph);
    }

private:
    using Slot = std::optional<Value>;

    struct Field {
        Nrbf::Member member;
        Slot value;
    };

    template <Stored::Primitive Number>
    Type TypeOf(const Number&) {
        return {BinaryType::Primitive, Stored::PRIMITIVE<Number>};
    }

    template <class Named>
    requires requires { Schema<Named>::NAME; }
    Type TypeOf(const Named&) { return GameClass(Schema<Named>::NAME); }

    // The type is declared even when the value is null, so it comes from a default object and not
    // from the optional's content.
    template <class Present>
    Type TypeOf(const std::optional<Present>&) {
        return TypeOf(Present{});
    }

    // Not a template, so it is preferred to the schema's name: this type and its library are named
    // by the configuration.
    Type TypeOf(LightType) { return {BinaryType::Class, {}, names.LightKindTypeName, names.LightKindLibraryName}; }
    Type TypeOf(const std::string&) { return {BinaryType::String}; }
    Type TypeOf(ByteView) { return {BinaryType::PrimitiveArray, PrimitiveType::Byte}; }
    Type TypeOf(const MaterialDataList&) { return ArrayOf(TypeOf(MaterialData{})); }
    Type TypeOf(const std::vector<std::string>&) { return ListOf(STRING_CLASS); }

    Type TypeOf(const std::vector<DecoElementData>&) {
        return ListOf(fmt::format("{}, {}", Schema<DecoElementData>::NAME, names.GameLibraryName));
    }

    Type GameClass(std::string_view name) const { return {BinaryType::Class, {}, name, names.GameLibraryName}; }

    // Strings have an array kind of their own. Other item types get a class name made from theirs,
    // so "X" becomes "X[]".
    Type ArrayOf(const Type& item) {
        if (item.kind == BinaryType::String) return {BinaryType::StringArray};
        return GameClass(graph.Keep(fmt::format("{}[]", item.className)));
    }

    Type ListOf(std::string_view itemClass) {
        return {BinaryType::SystemClass, {}, graph.Keep(fmt::format("{}[[{}]]", Stored::LIST_CLASS, itemClass))};
    }

    template <Stored::Primitive Number>
    Slot Store(const Number& number) {
        // The bytes are copied because the number may be a local or a temporary, such as a list's
        // size, that is gone before the graph is written.
        const std::string_view bytes = graph.Keep(std::string(reinterpret_cast<const char*>(&number), sizeof number));
        return Value{.primitive = Stored::PRIMITIVE<Number>, .bytes = AsBytes(bytes)};
    }

    template <Stored::Enumeration Choice>
    Slot Store(const Choice& choice) {
        // An enumeration becomes an embedded instance with a single Int32 member, the form that
        // RecordReader unwraps.
        return AddInstance(TypeOf(choice), {FieldOf(Stored::ENUM_VALUE, static_cast<int>(choice))}, true);
    }

    template <Record Class>
    Slot Store(const Class& record) {
        std::vector<Field> fields;
        Schema<Class>::ForEachMember(
            record, [&](std::string_view name, const auto& member) { fields.push_back(FieldOf(name, member)); });
        // These are embedded in their owner, as enumerations are; the other records are separate
        // objects.
        constexpr bool IS_VALUE_TYPE =
            std::is_same_v<Class, Color> || std::is_same_v<Class, Vec3> || std::is_same_v<Class, Quat>;
        return AddInstance(TypeOf(record), fields, IS_VALUE_TYPE);
    }

    template <class Present>
    Slot Store(const std::optional<Present>& optional) {
        return optional ? Store(*optional) : std::nullopt;
    }

    Slot Store(const std::string& text) {
        // Valid text is only viewed, not copied. Invalid text is repaired into a kept copy,
        // because ReadRecord refuses anything but UTF-8.
        const std::string_view valid = GameUtils::IsValidUtf8(text) ? text : graph.Keep(GameUtils::ToValidUtf8(text));
        return AddOnce(strings, valid, {.kind = Node::Kind::String, .bytes = AsBytes(valid)});
    }

    Slot Store(ByteView bytes) {
        // The content itself is the key, so equal arrays share a node wherever they occur.
        return AddOnce(byteArrays, AsText(bytes),
                       {.kind = Node::Kind::Array,
                        .length = static_cast<std::uint32_t>(bytes.size()),
                        .itemType = {BinaryType::Primitive, PrimitiveType::Byte},
                        .bytes = bytes});
    }

    // Differs from the lists below, which are stored as an object even when empty. Either way an
    // empty list reads back as empty.
    Slot Store(const MaterialDataList& materials) {
        return materials.empty() ? std::nullopt : AddArray(materials, materials.size());
    }

    Slot Store(const std::vector<std::string>& texts) { return AddList(texts); }
    Slot Store(const std::vector<DecoElementData>& decos) { return AddList(decos); }

    template <class Member>
    Field FieldOf(std::string_view name, const Member& member) {
        return {{name, TypeOf(member)}, Store(member)};
    }

    template <class Item>
    Slot AddList(const std::vector<Item>& items) {
        const int size = static_cast<int>(items.size());
        // The array has the length of the capacity and the size member tells how much of it is
        // used: 5 items give an array of 8 whose last three places are null.
        const Field array{{Stored::LIST_ITEMS, ArrayOf(TypeOf(Item{}))}, AddArray(items, ListCapacity(items.size()))};
        return AddInstance(TypeOf(items),
                           {array, FieldOf(Stored::LIST_SIZE, size), FieldOf(Stored::LIST_CHANGES, size)}, false);
    }

    template <class Item>
    Slot AddArray(const std::vector<Item>& items, std::size_t length) {
        Node array{.kind = Node::Kind::Array, .length = static_cast<std::uint32_t>(length), .itemType = TypeOf(Item{})};
        // Empty arrays are shared by item type, so lists of the same kind use one.
        if (length == 0) return AddOnce(emptyArrays, array.itemType.className, array);
        // A null item stores nothing, but the later ones keep their own positions.
        for (std::uint32_t position = 0; position < items.size(); ++position)
            Put(array, position, Store(items[position]));
        return Value{.node = graph.Add(std::move(array))};
    }

    // The first instance of a class fixes its layout for the whole graph. Later instances must
    // therefore bring the same members in the same order, as the schema walk does.
    Slot AddInstance(const Type& type, const std::vector<Field>& fields, bool isEmbedded) {
        const Nrbf::ClassLayout*& layout = layouts[type.className];
        if (!layout) {
            std::vector<Nrbf::Member> members;
            for (const Field& field : fields) members.push_back(field.member);
            layout = &graph.Keep(Nrbf::ClassLayout{type, std::move(members)});
        }
        Node instance{.kind = Node::Kind::Instance, .isEmbedded = isEmbedded, .layout = layout};
        // The length grows for null members too, so that positions keep matching the layout.
        for (const Field& field : fields) Put(instance, instance.length++, field.value);
        return Value{.node = graph.Add(std::move(instance))};
    }

    using SharedNodes = std::map<std::string_view, NodeIndex>;

    /// What is equal is stored once, such as the version that every part carries.
    Slot AddOnce(SharedNodes& shared, std::string_view key, const Node& node) {
        // The map keeps only a view of the key, so the text must outlive the builder. The node is
        // added only when the key is new.
        const auto [entry, isNew] = shared.try_emplace(key);
        if (isNew) entry->second = graph.Add(node);
        return Value{.node = entry->second};
    }

    // Null is expressed by leaving the position out, which the reader's Find reports as nullptr.
    static void Put(Node& owner, std::uint32_t position, const Slot& value) {
        if (value) owner.values.emplace_back(*value).position = position;
    }

    const AppConfig& names;
    Nrbf::Graph graph;
    std::map<std::string_view, const Nrbf::ClassLayout*> layouts;
    SharedNodes strings;
    SharedNodes byteArrays;
    SharedNodes emptyArrays;
};

}  // namespace

Bytes WriteRecord(const SlimeData& slime, const AppConfig& names) {
    // The graph still views the text and bytes of `slime`, so both must stay unchanged until Write
    // returns.
    return Nrbf::Write(GraphBuilder(names).Build(slime));
}

}  // namespace quelmora
