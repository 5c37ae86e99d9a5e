/*
 * Runs slime records through their whole life on a scripted device: applied to the slimer,
 * captured, retinted, saved with an icon, loaded and deleted. StorageTest begins with the default
 * slime and gathers log messages above the Info level in complaints, so a test can tell what is
 * reported from what is quietly mended. The last tests count stored files: a saved slime takes
 * two, a record and an icon.
 */
#include <gmock/gmock.h>

#include "core/record/missing_slime_element_exception.h"
#include "core/record/serialization_exception.h"
#include "core/storage/gift_payload.h"
#include "core/storage/slime_file.h"
#include "core/storage/slime_storage.h"
#include "engine/render/image_codec.h"
#include "platform/files.h"
#include "platform/support/log.h"
#include "support/slime_fixture.h"

namespace quelmora {
namespace {

using namespace SlimeStorage;
using testing::ElementsAre;
using testing::IsEmpty;

class StorageTest : public SlimeFixture {
protected:
    StorageTest() { slimer.ChangeSlime(DEFAULT_SLIME_NAME); }

    static std::size_t StoredFiles() {
        return Device().files->List(GetPersistentFilePath()).size() +
               Device().files->List(GetPersistentIconPath()).size();
    }

    SlimeData record = GetSlimeData(DEFAULT_SLIME_NAME);
    std::vector<std::string> complaints;
    // Members are set up before the constructor's body, so messages from its ChangeSlime are
    // gathered too. Being declared after complaints, the subscription is destroyed before the list
    // it writes to.
    Subscription listening = Log::Written().Subscribe([this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info) complaints.emplace_back(message);
    });
};

TEST_F(StorageTest, WhatIsAppliedIsCapturedAgain) {
    record.decoData = GetSlimeData("__deco_foam").decoData;
    record.recipeData = SlimeRecipeData{.proto = "base", .color = "pink"};
    record.slimeMat2 = record.slimeMat1;
    record.slimeUUID = "abc";
    record.canisterID = "c7";
    record.specialEffect = SpecialEffect::LightRotate;
    record.pokeEffect = 0.25f;
    record.lightData = slimer.Capture().lightData;
    record.lightData->lightColor = Color::Rgb(0x123456);

    slimer.Apply(record);
    EXPECT_EQ(slimer.Capture(), record);
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(StorageTest, WhatARecordLeavesOutGetsADefault) {
    // A scale of 0 and a constraint of 0.01 are replaced by 1 and 0.13, and the sound duration
    // that is left out becomes 0.8.
    slimer.Apply({.decoData = {{.childScale = 0}}, .relativeMovementConstraint = 0.01f});
    Stir(3);
    EXPECT_EQ(slimer.Parameters().relativeMovementConstraint, 0.13f);
    EXPECT_EQ(slimer.Sounds().movementSoundDecayDuration, 0.8f);
    EXPECT_EQ(slimer.Decorations().decoData.at(0).childScale, 1);
    EXPECT_THAT(slimer.Look().Materials(), ElementsAre(nullptr));
    EXPECT_THAT(complaints, IsEmpty());

    // Applying tolerates a decoration without materials; capturing drops it and complains.
    EXPECT_THAT(slimer.Capture().decoData, IsEmpty());
    EXPECT_THAT(complaints, ElementsAre("DecoElement must contain at least one Material object"));
}

TEST_F(StorageTest, AnOldPointLightGetsASlantAndOnlyOtherKindsAreComplainedOf) {
    // A point light stored without rotation is turned to (10, -8, 0) and not left straight.
    record.lightData = LightData{.lightType = LightType::Point, .lightLocalRotation = NO_ROTATION};
    slimer.Apply(record);
    EXPECT_EQ(SceneObject("DirectionalLight").localRotation, EulerRotation({10, -8, 0}));
    EXPECT_THAT(complaints, IsEmpty());

    record.lightData->lightType = LightType::Spot;
    slimer.Apply(record);
    EXPECT_EQ(complaints.at(0), "Unsupported light types: (lightType=Spot, l.type=Point");
}

TEST_F(StorageTest, AMissingElementIsAWarningButEndsAGift) {
    record.audioStop->clipName = "../Audio/drip";
    const std::string gift = EncodePayload(EncodeSlimeFile(record));
    EXPECT_THROW(slimer.CreateSlimeFromBase64Compressed(gift), MissingSlimeElementException);

    slimer.Apply(record);
    // A list of exactly one warning also shows that the refused gift added none.
    EXPECT_THAT(complaints, ElementsAre("Missing AudioClip: ../Audio/drip"));
}

TEST_F(StorageTest, ARetintStartsFromTheLoadedTextureAndTravelsWithTheRecord) {
    SlimeLook& look = slimer.Look();
    const TexturePtr packaged = MaterialData::LoadTexture(record.slimeMat1->mainTx);
    const Pixels asPackaged = packaged->GetPixels();
    // Black leaves no hue or brightness to work from, so green can come out right only if the
    // second tint starts again from the loaded pixels.
    look.ChangeSlimeColor(BLACK);
    look.ChangeSlimeColor(Color::Rgb(0x40C040));
    const Pixels green = look.MainTexture()->GetPixels();
    EXPECT_NEAR(TextureTint(green).DefaultTextureHue(), 1.0 / 3, 0.02);

    slimer.Apply(slimer.Capture());
    EXPECT_TRUE(look.MainTexture()->GetPixels() == green);
    EXPECT_TRUE(packaged->GetPixels() == asPackaged);

    // A colour stir over a smaller picture that an activity left in the texture's place.
    look.MainTexture()->SetPixels(Pixels(256, 256));
    look.ChangeSlimeColor(Color::Rgb(0x40C040));
    EXPECT_TRUE(look.MainTexture()->GetPixels() == green);
}

TEST_F(StorageTest, CertainSlimesGetTheirPresetsAfterAMoment) {
    SlimeLook& look = slimer.Look();
    const Color asLoaded = look.MainMaterial()->GetColor();
    RunFrames(2);
    EXPECT_NE(look.MainMaterial()->GetColor(), asLoaded);

    Show("rainbow");
    EXPECT_TRUE(look.MainMaterial()->HasKeyword("_NORMALMAP"));
    EXPECT_TRUE(look.MainMaterial()->GetTexture("_BumpMap"));
}

TEST_F(StorageTest, AFileWithoutAnIdentifierGetsOneFromItsNameAndABadFileThrows) {
    record.slimeUUID.clear();
    Device().files->CreateFolder(GetPersistentFilePath());
    SaveSlimeData(GetPersistentFname("abc"), record);
    slimer.ChangeSlime("abc");
    // The name abc supplies the identifier, as the record was stored without one.
    EXPECT_EQ(slimer.slimeUUID, "a9993e36");

    EXPECT_THROW(slimer.ChangeSlime("nothing"), SerializationException);
}

TEST_F(StorageTest, ASavedSlimeComesBackWithItsIconUntilItIsDeleted) {
    // Some file systems forbid a question mark in names, so the label must come back whole
    // whatever the file is called.
    slimer.displayLabel = "Goo?";
    slimer.Look().ChangeSlimeColor(Color::Rgb(0x40C040));
    ASSERT_TRUE(slimer.InitSlimeAndSave(true, true, false));
    EXPECT_EQ(directory.timesListed, 1);
    const SlimeUIElement saved(slimer.slimeName);
    const SlimeData asSaved = slimer.Capture();

    // Another slime goes in between, so that what is captured afterwards comes from the files.
    slimer.ChangeSlime("gold");
    slimer.ChangeSlime(saved);
    EXPECT_EQ(slimer.Capture(), asSaved);
    EXPECT_EQ(slimer.displayLabel, "Goo?");
    EXPECT_EQ(slimer.slimeUUID, saved.uuid);
    const TexturePtr icon = slimer.GetSlimeIconTexture();
    EXPECT_EQ(icon->Size(), glm::ivec2(256));
    EXPECT_NEAR(TextureTint(icon->GetPixels()).DefaultTextureHue(), 1.0 / 3, 0.05);

    Slimer::DeleteSlime(saved);
    EXPECT_EQ(StoredFiles(), 0u);
    EXPECT_NO_THROW(Slimer::DeleteSlime(saved));
}

TEST_F(StorageTest, ASaveThatFailsAtAnyPointLeavesNoTrace) {
    const std::string uuid = slimer.slimeUUID;
    int reports = 0;
    slimer.saveFailed.Connect([&reports](SaveProblem) { ++reports; });

    // Each round lengthens the countdown by one, which moves the fault further into the save,
    // until the save gets through. A failed round must report once, leave both folders empty and
    // keep the slime's name and identifier.
    for (int attempt = 1;; ++attempt) {
        device.answers.fileFault = FileFault{.countdown = attempt};
        if (slimer.InitSlimeAndSave(true, true, false)) break;
        ASSERT_EQ(reports, attempt);
        ASSERT_EQ(StoredFiles(), 0u);
        ASSERT_EQ(slimer.slimeName, DEFAULT_SLIME_NAME);
        ASSERT_EQ(slimer.slimeUUID, uuid);
    }
    EXPECT_GE(reports, 2);
    EXPECT_EQ(StoredFiles(), 2u);
}

}  // namespace
}  // namespace quelmora
