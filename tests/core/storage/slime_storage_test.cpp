/*
 * Exercises what happens to a slime between the device's files, a gift payload and the gallery
 * entry made from a file name. Names are solved to the player's folder first and to the packaged
 * assets otherwise, and what is read from the player's folder is also given an identifier. A gift
 * is the encoded file, packed and turned into URL-safe base64; receiving it undoes these steps and
 * applies stricter checks. User names carry their fields in the text itself, which CreateUserFname
 * writes and SlimeUIElement reads back.
 */
#include <gmock/gmock.h>

#include "core/economy/economics.h"
#include "core/storage/gift_payload.h"
#include "core/storage/preset_tints.h"
#include "core/storage/slime_ui_element.h"
#include "core/util/text.h"
#include "platform/files.h"
#include "support/engine_fixture.h"
#include "support/slime_samples.h"

namespace quelmora {
namespace {

using namespace SlimeStorage;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SlimeStorageTest : public testing::Test {
protected:
    // Members are set up before this body runs, so the scripted device is there when Device() is
    // asked for its files.
    SlimeStorageTest() { Device().files->CreateFolder(GetPersistentFilePath()); }

    // Takes the same way as a real gift, so the checks made on receipt apply to the changed
    // member.
    static SlimeData Received(const SlimeData& gift) {
        return CreateSlimeDataFromBase64Compressed(EncodePayload(EncodeSlimeFile(gift)));
    }

    ScriptedDevice device{{.packagedFolder = TestData("slime-files"), .hasGraphics = false}};
};

TEST_F(SlimeStorageTest, ThePlayersCopyComesFirstAndOutlivesAFailedSave) {
    EXPECT_EQ(SolveSlimeFilename("mine"), GetAssetFname("mine"));
    EXPECT_THROW(GetSlimeData("mine"), SerializationException);

    SaveSlimeData(GetPersistentFname("mine"), {.slimeUUID = "kept"});
    // The fault makes the second write fail; the file of the first must still be whole, with
    // "kept" in it.
    device.answers.fileFault = FileFault{};
    EXPECT_THROW(SaveSlimeData(GetPersistentFname("mine"), {.slimeUUID = "lost"}), FileError);
    EXPECT_EQ(GetSlimeData("mine").slimeUUID, "kept");
}

TEST_F(SlimeStorageTest, AnOldSlimeOfThePlayersGetsALastingIdentifier) {
    const Bytes file = SlimeSample("v1.4.5.slm");
    // Bytes alone, or a packaged slime, get no identifier. It is the read from the player's folder
    // below that gives one.
    EXPECT_EQ(CreateSlimeDataFromBytes(file, "old").slimeUUID, "");
    EXPECT_EQ(SolveSlimeFilename("old"), GetAssetFname("old"));

    Device().files->Write(GetPersistentFname("old"), file);
    const SlimeData first = GetSlimeData("old");
    EXPECT_EQ(first.slimeUUID.size(), 22u);
    EXPECT_EQ(first.decoData.at(0).decoName, "old");
    EXPECT_EQ(first.version, (DataVersion{1, 4, 5}));
    // A second read must find the same identifier, not draw a new one.
    EXPECT_EQ(GetSlimeData("old"), first);
}

TEST_F(SlimeStorageTest, AGiftArrivesAsItWasSaved) {
    Device().files->Write(GetPersistentFname("gift"), SlimeSample("v2.6.0.slm"));
    const std::string payload = GetBase64CompressedSlimeData("gift");
    EXPECT_THAT(payload, testing::MatchesRegex("[A-Za-z0-9_-]+"));
    EXPECT_EQ(CreateSlimeDataFromBase64Compressed(payload), GetSlimeData("gift"));
    EXPECT_THROW(GetBase64CompressedSlimeData("absent"), FileNotFoundException);

    // Packed by another program: a stored block.
    EXPECT_EQ(AsText(DecodePayload("AQIA_f9oaQ")), "hi");
    // A cut at 400, a multiple of four, is well-formed base64 with its packed data broken off; 401
    // leaves one character over, which base64 can't end in; the star isn't in its alphabet. All
    // must surface as SerializationException, whichever stage notices.
    for (const std::string& bad :
         {std::string(), payload.substr(0, 400), payload.substr(0, 401), "*" + payload.substr(1)}) {
        EXPECT_THROW(CreateSlimeDataFromBase64Compressed(bad), SerializationException);
    }
}

TEST_F(SlimeStorageTest, AGiftIsNotTrusted) {
    // 8 MiB, counted after unpacking: a run of zeros packs into far less, so the length of the
    // payload says nothing about it.
    constexpr std::size_t LIMIT = 8 << 20;
    EXPECT_EQ(DecodePayload(EncodePayload(Bytes(LIMIT))).size(), LIMIT);
    EXPECT_THAT([] { DecodePayload(EncodePayload(Bytes(LIMIT + 1))); },
                ThrowsMessage<SerializationException>(HasSubstr("too large")));
    EXPECT_THROW(Received({.decoData = {{.childCount = 20'001}}}), SerializationException);

    // An identifier becomes part of a file name, so path characters, the separators $ and @, and
    // 65 characters are refused, both on receipt and when a name is made.
    for (const std::string& uuid :
         {std::string("../../x"), std::string("a$b"), std::string("a@b"), std::string(65, 'a')}) {
        EXPECT_THROW(Received({.slimeUUID = uuid}), SerializationException) << uuid;
        EXPECT_THROW(CreateUserFname(uuid, false, false, "", "dc"), SerializationException) << uuid;
    }
    // A bad jar is replaced by "dc" instead of refusing the gift. The limit counts characters:
    // "abcde" is too long with 5, while "été2" passes with 4 although it takes 6 bytes.
    for (const char* jar : {"", "../x", "abcde", "a$"})
        EXPECT_EQ(Received({.canisterID = jar}).canisterID, "dc") << jar;
    EXPECT_EQ(Received({.canisterID = "été2"}).canisterID, "été2");
}

TEST_F(SlimeStorageTest, AUserNameHoldsItsFieldsAndSortsNewestFirst) {
    const std::string name = CreateUserFname("ab-_", true, true, "???", "hx2", "00003_");
    // The label comes last, in URL-safe base64: three question marks are 3F 3F 3F, which gives
    // Pz8_. The two flags are written as 1.
    EXPECT_EQ(name, "__user_00003_2361448800$2-6-0$ab-_$1$1$hx2@Pz8_");
    EXPECT_FALSE(IsSlimeInternal(name));
    EXPECT_TRUE(IsSlimeInternal("__ing_glue_clear"));

    // The number in the name falls as the clock goes on, so a slime made a second later sorts
    // first, even with "zz" as its identifier.
    device.SkipWallClock(1);
    EXPECT_LT(CreateUserFname("zz", true, true, "", "hx2", "00003_"), name);
}

TEST_F(SlimeStorageTest, ALongLabelIsCutBetweenCharactersToFitTheFileSystem) {
    // The leading letter puts the ends of the stars at 1 + 3k bytes. A plain cut at 150 bytes
    // would split a star, since they end at 148 and 151.
    const std::string label = "a" + GameUtils::Join("", std::vector<std::string>(200, "★"));
    const std::string name = CreateUserFname(CreateSlimeUUID(), false, false, label, "dc");
    EXPECT_NO_THROW(SaveSlimeData(GetPersistentFname(name), {}));

    const SlimeUIElement entry(name);
    EXPECT_GT(entry.label.size(), 140u);
    EXPECT_TRUE(label.starts_with(entry.label));
}

TEST(SlimeNames, AreParsed) {
    constexpr DataVersion V{2, 6, 0};
    const struct {
        const char* name;
        bool isRead;
        SlimeNameInfo info;
        bool isDeleteable;
    } cases[] = {
        {"clear_purple", true, {}, false},
        {"__user_1$2-6-0$id$1$1$hx2@Pz8_", true, {V, "id", true, true, "???", "hx2"}, false},
        {"__user_1$2-6-0$id$0$1$hx2@Pz8/@more", true, {V, "id", false, true, "???", "hx2"}, true},
        {"__user_1$2-6-0$id$1@not-base64", true, {V, "id", true, false, "", "dc"}, true},
        {"__user_1$1-9-0$id$1@", false, {DataVersion{1, 9, 0}}, true},
        {"__user_1$2-6-1$id$1@", false, {DataVersion{2, 6, 1}}, true},
        {"__user_1$2-6-0$id", false, {V, "id"}, true},
        {"__user_1$2-6-0$id$0$x$hx2", false, {V, "id", false}, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        SlimeNameInfo info;
        EXPECT_EQ(SlimeUIElement::ParseName(expected.name, info), expected.isRead);
        // A name that fails to parse still leaves the fields read before the failure, such as the
        // version 1.9.0 that caused it.
        EXPECT_EQ(info, expected.info);
        EXPECT_EQ(SlimeUIElement(expected.name).IsDeleteable(), expected.isDeleteable);
    }
}

TEST(SlimeNames, GiveHashesAndPresetTints) {
    // This is the published SHA-1 test value for "abc".
    EXPECT_EQ(GetHashStr("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(PresetTintsOf("clear_purple"), (PresetTints{{4, 6}, false}));
    EXPECT_EQ(PresetTintsOf("rainbow"), (PresetTints{{}, true}));
}

using GalleryEntry = EngineFixture;

TEST_F(GalleryEntry, APricedOneIsNewFromFirstSightUntilItIsUsed) {
    Economics& economics = Root().AddChild("Economics").Add<Economics>();
    const SlimeUIElement entry("gold", 500, "Gold", "hx2");
    EXPECT_EQ(entry.canisterID, "hx2");
    EXPECT_EQ(entry.Cost(), 0);

    economics.MakeGallerySlimesPurchasable();
    // The order matters: asking whether the lock is visible counts as first sight. That call still
    // answers false, and from then on the entry is new until Use.
    EXPECT_FALSE(entry.IsNew());
    EXPECT_FALSE(entry.IsBuyLockedVisible());
    EXPECT_TRUE(entry.IsNew());
    entry.Use();
    EXPECT_FALSE(entry.IsNew());
    EXPECT_EQ(entry.UsageValue(), 1);
}

}  // namespace
}  // namespace quelmora
