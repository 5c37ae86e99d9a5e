/*
 * Decodes sample slime files and streams put together by hand, and checks the result against JSON
 * listings, the very bytes of the sample or an expected complaint. Many cases start from Decoded,
 * which turns a named sample into SlimeData; ExpectAsListed then walks such a value beside its
 * listing. Decoding and migrating are separate steps here: DecodeSlimeFile keeps an old slime as
 * it was stored, and the migration tests call Migrate themselves. Validation comes last, on a
 * slime brought exactly to the limits and then spoiled in one place.
 */
#include <limits>
#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

#include "core/nrbf/reader.h"
#include "core/nrbf/writer.h"
#include "core/record/schema.h"
#include "core/record/validation.h"
#include "core/storage/migration.h"
#include "core/storage/slime_file.h"
#include "engine/render/image_codec.h"
#include "support/hostile_slime_files.h"
#include "support/slime_samples.h"

namespace quelmora {
namespace {

using namespace SlimeStorage;
using enum Nrbf::RecordType;
using Json = nlohmann::json;
using Nrbf::PrimitiveType;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Text = std::string_view;

// The slime file's own header takes the first 11 bytes; Nrbf::Read must be given what follows it.
constexpr std::size_t HEADER_SIZE = 11;
const std::string SAMPLES[] = {"v1.4.5", "v2.0.0", "v2.4.9", "v2.5.0", "v2.6.0"};

SlimeData Decoded(const std::string& sample) { return DecodeSlimeFile(SlimeSample(sample + ".slm")); }

/// What the listing lacks, or has as null, must be zero or empty.
template <class Type>
void ExpectAsListed(const Type& value, const Json& listed, const std::string& path) {
    // The walk follows the members of the schema, so a key in the listing that no member matches
    // goes unnoticed. A missing record becomes a null Json, for which contains is false, and so
    // its members are checked for zero in turn.
    if constexpr (Record<Type>) {
        Schema<Type>::ForEachMember(value, [&](Text name, const auto& member) {
            ExpectAsListed(member, listed.contains(name) ? listed.at(name) : Json(), path + "." + std::string(name));
        });
    } else if constexpr (requires { value.has_value(); }) {
        // ASSERT leaves just this call, before the value is dereferenced; the callers above go on
        // with their next member.
        ASSERT_EQ(value.has_value(), !listed.is_null()) << path;
        if (value) ExpectAsListed(*value, listed, path);
    } else if constexpr (requires { value.capacity(); } && !std::is_same_v<Type, std::string>) {
        // Having a capacity marks a list, but strings have one too and must reach the plain
        // comparison below. A null Json has size 0, so an unlisted list must be empty.
        ASSERT_EQ(value.size(), listed.size()) << path;
        for (std::size_t i = 0; i < value.size(); ++i) ExpectAsListed(value[i], listed[i], path);
    } else {
        EXPECT_EQ(value, listed.is_null() ? Type{} : listed.get<Type>()) << path;
    }
}

TEST(SlimeFile, SamplesReadAsListed) {
    for (const std::string& sample : SAMPLES) {
        ExpectAsListed(Decoded(sample), Json::parse(SlimeSample(sample + ".json")), sample);
    }
    EXPECT_EQ(Decoded("unknown-members"), Decoded("v2.6.0"));
}

TEST(SlimeFile, IsWrittenByteForByteAsAStandardWriterDoes) {
    const AppConfig names{
        .GameLibraryName = "QuelmoraGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
        .LightKindTypeName = "Engine.LightType",
        .LightKindLibraryName = "QuelmoraEngine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"};
    for (const std::string sample : {"v2.4.9", "v2.5.0", "v2.6.0"}) {
        EXPECT_EQ(EncodeSlimeFile(Decoded(sample), names), SlimeSample(sample + ".slm")) << sample;
    }
}

TEST(SlimeFile, AnyGraphIsWrittenBackAsItCame) {
    // The graph goes from Read to Write without becoming SlimeData, which is why members the
    // schema doesn't know survive here, while decoding drops them.
    for (const std::string sample : {"v1.4.5", "v2.0.0", "unknown-members"}) {
        const Bytes file = SlimeSample(sample + ".slm");
        const Bytes stream(file.begin() + HEADER_SIZE, file.end());
        EXPECT_EQ(Nrbf::Write(Nrbf::Read(stream)), stream) << sample;
    }
}

TEST(SlimeFile, WhatIsWrittenReadsBack) {
    // A recipe that is present but lacks its colours must not come back as a missing recipe or as
    // an empty list.
    SlimeData sparse{.recipeData = SlimeRecipeData{.decoColorsReal = std::nullopt}};
    SlimeData crowded = Decoded("v2.6.0");
    // 600 entries are more than a single byte can count.
    crowded.decoData.resize(600, crowded.decoData[0]);
    for (const SlimeData& slime : {SlimeData{}, sparse, crowded, Decoded("v1.4.5")}) {
        EXPECT_EQ(DecodeSlimeFile(EncodeSlimeFile(slime)), slime);
    }
}

TEST(SlimeFile, ReadsClassesWithoutTypesAndObjectsBeforeTheRoot) {
    HandmadeStream s;
    // The string stands before the root and is used twice by its number 7: as the clip of
    // audioStop and as the jar.
    s.Write(BinaryObjectString, 7, Text("jar"));
    s.UntypedClass(8, "AudioSourceData", {"volume", "clipName"});
    s.Write(0.5f, MemberReference, 7);
    s.UntypedClass(1, "SlimeData", {"audioStop", "pokeEffect", "lightType", "audioMove", "canisterID", "version"});
    s.Write(MemberReference, 8, 0.25f);
    s.UntypedClass(-9, "Some.LightKind", {"value__"});
    // The 2 is the value of the light kind opened above. A library record may then stand between
    // two members. ClassWithId 10 borrows the member names of object 8, so 0.75 is the volume of
    // audioMove and the null its clip; the last reference fills canisterID.
    s.Write(2, BinaryLibrary, 20, Text("Late"), ClassWithId, 10, 8, 0.75f, ObjectNull, MemberReference, 7);
    s.Write(BinaryArray, 11, Nrbf::ArrayShape::Single, 1, 3, Nrbf::BinaryType::Primitive, PrimitiveType::Byte,
            ByteView(CURRENT_DATA_VERSION));

    // Members that the stream doesn't name come out as zero, not as the defaults of SlimeData, so
    // those are set to zero here.
    const SlimeData expected{.isFixedDuringSwipe = false,
                             .fingerRadius = 0,
                             .fingerStrength = 0,
                             .canisterID = "jar",
                             .pokeEffect = 0.25f,
                             .audioMove = AudioSourceData{.volume = 0.75f, .version = {}},
                             .audioStop = AudioSourceData{.clipName = "jar", .volume = 0.5f, .version = {}},
                             .lightType = LightType::Point};
    EXPECT_EQ(DecodeSlimeFile(s.File()), expected);
}

TEST(SlimeFile, SkipsEveryPrimitiveTypeAndArrayShape) {
    using enum PrimitiveType;
    const std::pair<PrimitiveType, int> sizes[] = {{Boolean, 1}, {Byte, 1},     {SByte, 1},   {Int16, 2}, {UInt16, 2},
                                                   {Int32, 4},   {UInt32, 4},   {Single, 4},  {Int64, 8}, {UInt64, 8},
                                                   {Double, 8},  {TimeSpan, 8}, {DateTime, 8}};
    HandmadeStream s;
    s.SlimeWith("extra");
    // The length must match what follows: 13 fixed sizes, then a Decimal, a Char and three arrays
    // make 13 + 5 = 18 elements. A wrong skip of one element would throw the reader off for the
    // rest.
    s.Write(ArraySingleObject, 4, static_cast<int>(std::size(sizes)) + 5);
    for (const auto& [type, size] : sizes) s.Write(MemberPrimitiveTyped, type, ByteView(Bytes(size, 0xEE)));
    // These two have no fixed size: the Decimal is text with its length in front, and the star is
    // one Char of three UTF-8 bytes.
    s.Write(MemberPrimitiveTyped, Decimal, Text("-12.5"), MemberPrimitiveTyped, Char, AsBytes("★"));
    // The count is in UTF-16 units: one each for the two letters and two for the emoji make 4,
    // though the text takes 7 bytes.
    s.Write(ArraySinglePrimitive, 5, 4, Char, AsBytes("aé😀"));
    // Two dimensions of 2 and 3 with lower bounds -1 and 5 hold 6 elements of two bytes, hence 12
    // bytes.
    s.Write(BinaryArray, 6, Nrbf::ArrayShape::RectangularOffset, 2, 2, 3, -1, 5, Nrbf::BinaryType::Primitive, Int16,
            ByteView(Bytes(12, 0xEE)));
    // One record stands for two nulls and so fills the whole array of length 2.
    s.Write(BinaryArray, 7, Nrbf::ArrayShape::JaggedOffset, 1, 2, 9, Nrbf::BinaryType::StringArray,
            ObjectNullMultiple256, std::uint8_t{2});
    EXPECT_NO_THROW(DecodeSlimeFile(s.File()));
}

TEST(SlimeFile, EveryTruncationIsRefused) {
    const Bytes file = SlimeSample("unknown-members.slm");
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_THROW(DecodeSlimeFile(ByteView(file).first(size)), SerializationException) << size;
    }
}

TEST(SlimeFile, HostileStreamsAreRefused) {
    for (const HostileFile& hostile : HostileSlimeFiles()) {
        // The complaint is compared as well, so that a stream refused for some other reason
        // doesn't pass.
        EXPECT_THAT([&] { DecodeSlimeFile(hostile.file); },
                    ThrowsMessage<SerializationException>(HasSubstr(hostile.complaint)))
            << hostile.name;
    }
}

TEST(SlimeFile, OnlySupportedVersionsWithTheSignatureAreRead) {
    const auto expectRefused = [](const Bytes& file, const std::string& version) {
        EXPECT_THAT([&] { DecodeSlimeFile(file); },
                    ThrowsMessage<SerializationException>("Unsupported file version: " + version));
    };
    // One step above the newest readable version, 2.6.0; the next case lies just below the oldest,
    // 1.0.0.
    expectRefused(EncodeSlimeFile({.version = {2, 6, 1}}), "2.6.1");
    expectRefused(EncodeSlimeFile({.version = {0, 9, 9}}), "0.9.9");

    Bytes file = EncodeSlimeFile({.version = {1, 0, 0}});
    EXPECT_NO_THROW(DecodeSlimeFile(file));
    // A changed header byte makes the signature fail, and the version is then reported as 0.0.0
    // although the file still holds 1.0.0.
    ++file[7];
    expectRefused(file, "0.0.0");
}

TEST(SlimeFile, VersionText) {
    EXPECT_EQ(StrToVer("2.6", '.'), (DataVersion{2, 6, 0}));
    // A byte for each part: 1, 2 and 255 give 0x01, 0x02 and 0xFF.
    EXPECT_EQ(VerToNum(StrToVer("1-2-255", '-')), 0x0102FF);
    EXPECT_EQ(NumToVer(0x0102FF), (DataVersion{1, 2, 255}));
    for (const Text bad : {"2.6.0.1", "a.b.c", "", "2.256", "2.-1"})
        EXPECT_THROW(StrToVer(bad, '.'), std::invalid_argument) << bad;
}

TEST(Migration, EachStepRunsOnlyBeforeItsVersion) {
    // A check must hold after the whole chain of steps, not just its own, because Migrate also
    // runs the later ones. It must be false for the untouched v2.6.0 sample, or a step that ran
    // too late would go unseen.
    const std::pair<DataVersion, bool (*)(const SlimeData&)> steps[] = {
        {{1, 5, 0}, [](const SlimeData& s) { return s.lightType == LightType::Point; }},
        {{1, 6, 0}, [](const SlimeData& s) { return s.lightData->lightIntensity == 1.25f; }},
        {{1, 7, 0},
         [](const SlimeData& s) {
             return s.textureOverrideColor == Color{0.5f, 0.25f, 0.25f, 1};
         }},
        {{2, 1, 0},
         [](const SlimeData& s) {
             return s.audioMove->volume == 0 && s.audioStart->volume == 0.188f && s.audioStop->volume == 0.15f;
         }},
        {{2, 3, 0}, [](const SlimeData& s) { return s.decoData.empty(); }},
        {{2, 4, 0}, [](const SlimeData& s) { return s.canisterID == "dc"; }},
        {{2, 5, 0}, [](const SlimeData& s) { return s.decoData.size() == 1; }},
        {{2, 5, 0}, [](const SlimeData& s) { return !s.recipeData; }},
    };
    const auto migrated = [](DataVersion version) {
        SlimeData slime = Decoded("v2.6.0");
        slime.version = version;
        slime.lightIntensity = 1.25f;
        Migrate(slime);
        return slime;
    };
    for (const auto& [version, hasRun] : steps) {
        SCOPED_TRACE(VerToStr(version, '.'));
        // The last version before the step: for 1.5.0 this is 1.4.255. A step at x.0.0 wouldn't
        // fit this table, as its minor part would wrap from 0 to 255 and give a later version.
        EXPECT_TRUE(hasRun(migrated({version[0], static_cast<std::uint8_t>(version[1] - 1), 255})));
        EXPECT_FALSE(hasRun(migrated(version)));
    }
}

TEST(Migration, TheOldestSampleGetsItsLightAndDecoration) {
    SlimeData slime = Decoded("v1.4.5");
    Migrate(slime);
    EXPECT_EQ(slime.lightData,
              (LightData{true, LightType::Point, 1.25f, {1, 0.875f, 0.75f, 1}, {1, 2, -3}, {0.5f, 0.5f, -0.5f, 0.5f}}));
    EXPECT_THAT(slime.decoData,
                testing::ElementsAre(DecoElementData{"", 120, 1.5f, "bead", slime.childMaterials, true, false, 0.25f}));
    EXPECT_EQ(slime.textureOverrideColor, (Color{0.375f, 0.25f, 0.5f, 1}));
}

TEST(Validation, RefusesWhatWouldHangOrPoisonTheGame) {
    using Limits = std::numeric_limits<float>;
    const std::pair<Text, void (*)(SlimeData&)> poisons[] = {
        {"finite", [](SlimeData& s) { s.physicsSpeed = Limits::quiet_NaN(); }},
        {"finite", [](SlimeData& s) { s.decoData[0].childMaterials[2]->txScale.y = Limits::infinity(); }},
        {"too many pieces", [](SlimeData& s) { ++s.decoData[1].childCount; }},
        {"too many pieces", [](SlimeData& s) { s.decoData[1].childCount = std::numeric_limits<int>::max(); }},
        {"negative", [](SlimeData& s) { s.decoData[1].childCount = -1; }},
        {"too large", [](SlimeData& s) { s.slimeMat2->userTexturePng = EncodePng(Pixels(1, 2049)); }},
        {"too many pictures",
         [](SlimeData& s) {
             // A side of 2048 is allowed for one picture, so it is the sum of the five that is
             // refused.
             s.childMaterials.assign(5, MaterialData{.userTexturePng = EncodePng(Pixels(2048, 2048))});
         }},
    };
    SlimeData atTheLimits = Decoded("v2.6.0");
    // The first layer takes up all the pieces still free, so one more in the second layer is
    // already too many, and the largest int there must not overflow the sum into an allowed one.
    atTheLimits.decoData[0].childCount += MAX_DECO_PIECES - atTheLimits.ChildCount();
    atTheLimits.slimeMat2->userTexturePng = EncodePng(Pixels(2048, 1));
    EXPECT_NO_THROW(Validate(atTheLimits));

    for (const auto& [complaint, poison] : poisons) {
        // A fresh copy for each poison, or the first one's complaint could hide the later ones.
        SlimeData slime = atTheLimits;
        poison(slime);
        EXPECT_THAT([&] { Validate(slime); }, ThrowsMessage<SerializationException>(HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace quelmora
