/*
 * Builds small files that a slime file reader must refuse, each with a piece of the message
 * expected from it. HandmadeStream writes records in the given order without checking them, so
 * counts, ids and references can lie. Ids 1 and 2 belong to the root and the library, and
 * SlimeWith uses 3 for the version, which is why further objects start at 4. HostileSlimeFiles
 * collects the results through add and addMember.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/nrbf/byte_writer.h"
#include "core/nrbf/format.h"
#include "core/storage/slime_file.h"

namespace quelmora {

/// A stream spelled out record by record. It starts with a header whose root has the id 1, and a library with the id 2.
struct HandmadeStream : Nrbf::ByteWriter {
    using enum Nrbf::RecordType;
    using Text = std::string_view;

    HandmadeStream() { Write(SerializedStreamHeader, 1, -1, 1, 0, BinaryLibrary, 2, Text("Game")); }

    /// A class record without member types; the values follow.
    void UntypedClass(int id, Text name, std::initializer_list<Text> members) {
        Write(ClassWithMembers, id, name, static_cast<int>(members.size()));
        for (const Text member : members) Write(member);
        // The id of the library that the constructor declared.
        Write(2);
    }

    void Version(int id) {
        Write(ArraySinglePrimitive, id, 3, Nrbf::PrimitiveType::Byte, ByteView(CURRENT_DATA_VERSION));
    }

    /// A root with a version and one more member, whose value follows.
    void SlimeWith(Text member) {
        UntypedClass(1, "SlimeData", {"version", member});
        Version(3);
    }

    /// A list whose array follows.
    void ListOfSize(int id, int size) {
        UntypedClass(id, "System.Collections.Generic.List`1[[Item]]", {"_size", "_items"});
        // Writes just the first member; the record that follows becomes _items, and may contradict
        // the size.
        Write(size);
    }

    template <class... Values>
    void Repeat(int times, const Values&... values) {
        for (int i = 0; i < times; ++i) Write(values...);
    }

    /// Ends the stream and puts a slime file's header before it.
    Bytes File() const {
        Nrbf::ByteWriter file{{9, 8, 0, 1, 6, 7, 0, 2, 2, 6, 0}};
        file.Write(ByteView(bytes), MessageEnd);
        return file.bytes;
    }
};

struct HostileFile {
    std::string name;
    std::string complaint;  ///< part of the message that refuses it
    Bytes file;
};

/// Files of up to 1 MB that must be refused, and cheaply.
inline std::vector<HostileFile> HostileSlimeFiles() {
    using enum Nrbf::RecordType;
    using Nrbf::PrimitiveType;
    using Stream = HandmadeStream;
    using Text = std::string_view;
    constexpr int MOST = 0x7FFF'FFFF;
    constexpr int MEGABYTE = 1'000'000;

    std::vector<HostileFile> files;
    const auto add = [&files](std::string name, std::string complaint, const std::function<void(Stream&)>& write) {
        Stream stream;
        write(stream);
        files.push_back({std::move(name), std::move(complaint), stream.File()});
    };
    const auto addMember = [&add](std::string name, std::string complaint, Text member, auto... value) {
        // The values are captured by reference, which holds because add calls this before it
        // returns.
        add(std::move(name), std::move(complaint), [&](Stream& s) {
            s.SlimeWith(member);
            s.Write(value...);
        });
    };

    // The length is written seven bits to a byte: four bytes of FF give 28 set bits and the 7
    // three more, so it claims 2,147,483,647 bytes of text where none follow.
    addMember("UnbackedString", "ends too early", "slimeUUID", BinaryObjectString, 4, -1, std::uint8_t{7});
    addMember("UnbackedArray", "ends too early", "extra", ArraySinglePrimitive, 4, MOST, PrimitiveType::Double);
    addMember("NegativeLength", "negative length", "extra", ArraySingleObject, 4, -1);
    addMember("UnbackedMembers", "too many elements", "extra", ClassWithMembers, 4, Text("A"), MOST);
    // The product of the two lengths is about 4.6 * 10^18, far beyond a 32-bit count.
    addMember("OverflowingShape", "array too long", "extra", BinaryArray, 4, Nrbf::ArrayShape::Rectangular, 2, MOST,
              MOST);
    addMember("DanglingReference", "missing object", "extra", MemberReference, 99);
    addMember("UnknownClassId", "unknown class id", "extra", ClassWithId, 4, 99);
    // The version array already has the id 3.
    addMember("RepeatedId", "one id", "extra", BinaryObjectString, 3, Text("again"));
    addMember("NullsPastTheEnd", "bad run of nulls", "extra", ArraySingleObject, 4, 5, ObjectNullMultiple, 6);
    // Points back at the root, so the slime would be its own material.
    addMember("CycleThroughAMaterial", "'slimeMat1'", "slimeMat1", MemberReference, 1);
    addMember("NumberForText", "'slimeUUID'", "slimeUUID", MemberPrimitiveTyped, PrimitiveType::Int32, 7);
    // C0 AF is an overlong form of a slash, which UTF-8 forbids.
    addMember("BrokenText", "'slimeUUID'", "slimeUUID", BinaryObjectString, 4, Text("\xC0\xAF"));
    // Array and run agree, so nothing is missing: a few bytes claim two billion elements, and the
    // size itself must be refused.
    addMember("HugeRunOfNulls", "too large", "childMaterials", ArraySingleObject, 4, MOST, ObjectNullMultiple, MOST);

    add("RootOfAnotherClass", "'SlimeData'", [](Stream& s) { s.UntypedClass(1, "LightData", {}); });
    add("NoVersion", "no version", [](Stream& s) { s.UntypedClass(1, "SlimeData", {}); });
    add("ShortVersion", "'version'", [](Stream& s) {
        s.UntypedClass(1, "SlimeData", {"version"});
        s.Write(ArraySinglePrimitive, 3, 1, PrimitiveType::Byte, std::uint8_t{2});
    });
    for (const int size : {3, -1}) {
        add(size > 0 ? "ListBeyondItsArray" : "NegativeList", "'decoData'", [size](Stream& s) {
            s.SlimeWith("decoData");
            s.ListOfSize(4, size);
            s.Write(ArraySingleObject, 5, 2, ObjectNull, ObjectNull);
        });
    }
    add("DeepNesting", "unexpected record", [](Stream& s) {
        s.UntypedClass(1, "Link", {"next"});
        // Each record takes 9 bytes and is the value of the one before, so the nesting goes over
        // 111,000 levels deep and could exhaust the stack of a reader that recurses.
        for (int id = 3; id < MEGABYTE / 9; ++id) s.Write(ClassWithId, id, 1);
        s.Write(MessageEnd, 0);
    });
    // The first id is 1, so the root is a string and not a slime. The factor is odd, so the ids
    // stay distinct even after they wrap round 32 bits.
    add("ManyObjects", "'SlimeData'", [](Stream& s) {
        // Ids that fall into one bucket of a common hash table.
        for (unsigned i = 0; i < 120'000; ++i) s.Write(BinaryObjectString, i * 172'933 + 1, Text());
    });
    // All the members announced are really there, so the count itself must be refused.
    add("ManyMembers", "too many elements", [](Stream& s) {
        s.Write(ClassWithMembers, 1, Text("Wide"), 120'000);
        s.Repeat(120'000, Text());
        s.Write(2);
        s.Repeat(700'000, ObjectNull);
    });
    // The picture is stored once and referred to 10,000 times: under 1 MB here, but about 9 GB if
    // each reference were copied.
    add("OnePictureManyTimes", "too large", [](Stream& s) {
        s.SlimeWith("childMaterials");
        s.Write(ArraySingleObject, 4, 10'001);
        s.UntypedClass(5, "MaterialData", {"userTexturePng"});
        s.Write(ArraySinglePrimitive, 6, 900'000, PrimitiveType::Byte, ByteView(Bytes(900'000)));
        s.Repeat(10'000, MemberReference, 5);
    });
    // Makes two billion member values, 20,001 * 100,000, from a class spelled out once.
    add("OneWideClassManyTimes", "too large", [](Stream& s) {
        s.SlimeWith("childMaterials");
        s.Write(ArraySingleObject, 4, 20'001, ClassWithMembers, 5, Text("MaterialData"), 100'000);
        s.Repeat(100'000, Text("normalTy"));
        s.Write(2, ObjectNullMultiple, 100'000);
        s.Repeat(20'000, MemberReference, 5);
    });
    return files;
}

}  // namespace quelmora
