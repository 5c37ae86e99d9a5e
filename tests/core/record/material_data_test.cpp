/*
 * Checks that material data can be turned into a material and captured again without loss, and how
 * missing or damaged parts are handled. The fixture writes a tiny package of one material and a
 * few textures to a temporary folder. Their sizes differ, so the size of a loaded texture tells
 * which file it came from.
 */
#include <gmock/gmock.h>

#include "core/record/material_data.h"
#include "core/record/missing_slime_element_exception.h"
#include "engine/assets/assets.h"
#include "engine/render/image_codec.h"
#include "platform/files.h"
#include "play/device/scripted_device.h"

namespace quelmora {
namespace {

class MaterialDataTest : public testing::Test {
protected:
    MaterialDataTest() {
        Package("Materials/gel.json", AsBytes(R"({"shader": "Standard"})"));
        Package("Textures/bumps.png", EncodePng(Pixels(2, 2)));
        Package("Textures/swirl.png", EncodePng(Pixels(2, 2)));
        // Only swirl has a low version, one pixel wide instead of two; bumps has to fall back on
        // the full one.
        Package("Textures-Low/swirl.png", EncodePng(Pixels(1, 1)));
    }

    // The path needs a slash: the part before the first one is the folder, which is created before
    // the file is written.
    static void Package(const std::string& path, ByteView content) {
        Files& files = *Device().files;
        files.CreateFolder(files.PackagedFolder() + path.substr(0, path.find('/')));
        files.Write(files.PackagedFolder() + path, content);
    }

    // The order matters: the device takes its path from this folder, and it is destroyed before
    // the folder is.
    TemporaryFolder packaged;
    ScriptedDevice device{{.packagedFolder = packaged.Path(), .hasGraphics = false}};
    Assets assets;
};

TEST_F(MaterialDataTest, IsCapturedAsItWasAppliedAndLeavesThePackagedMaterialAlone) {
    // Loaded before the data is applied, so that its colour can show at the end that GetMaterial
    // worked on a copy.
    const auto original = assets.LoadMaterial("Materials/gel");
    const MaterialData data{"gel",
                            {1, 0.5f, 0, 0.5f},
                            "__user",
                            "bumps",
                            "swirl",
                            "",
                            0.1f,
                            0.2f,
                            0.3f,
                            0.4f,
                            {1, 2, 0},
                            {3, 4, 0},
                            true,
                            {0, 0, 1, 1},
                            EncodePng(Pixels(3, 2, {1, 2, 3, 4}))};
    const MaterialPtr material = data.GetMaterial();
    // Capture has to drop this suffix, or the name would no longer equal "gel".
    material->name += " (Instance)";
    EXPECT_EQ(MaterialData::Capture(material.get()), data);
    EXPECT_TRUE(material->HasKeyword("_DETAIL_MULX2"));
    EXPECT_FALSE(material->HasKeyword("_METALLICGLOSSMAP"));
    EXPECT_EQ(original->GetColor(), WHITE);
}

TEST_F(MaterialDataTest, LowQualityFallsBackOnTheFullTexture) {
    EXPECT_EQ(MaterialData::LoadTexture("swirl", RenderQuality::Low)->Size().x, 1);
    EXPECT_EQ(MaterialData::LoadTexture("bumps", RenderQuality::Low)->Size().x, 2);
}

// Both paths with ".." lead to files that exist in the package, so they are refused for leaving
// their folder and not for being absent.
TEST_F(MaterialDataTest, WhatIsMissingOrOutsideItsFolderIsAnErrorOnlyInAGift) {
    for (const MaterialData& data : {MaterialData{.name = "absent"}, MaterialData{.name = "../Materials/gel"},
                                     MaterialData{.name = "gel", .mainTx = "../Textures-Low/swirl"}}) {
        const auto applyAsGift = [&data] {
            // Strictness lasts as long as this object, so it ends with the lambda, even when that
            // throws. The same data is then applied again leniently and gives no material or one
            // without a texture.
            const MissingSlimeElementException::Enabled strict;
            data.GetMaterial();
        };
        EXPECT_THROW(applyAsGift(), MissingSlimeElementException);
        const MaterialPtr material = data.GetMaterial();
        EXPECT_TRUE(!material || !material->GetTexture());
    }
}

TEST_F(MaterialDataTest, ADamagedPictureLeavesAPlainOne) {
    // Three bytes that are no PNG: the material still gets a texture, two pixels on each side.
    const MaterialData data{.name = "gel", .mainTx = "__user", .userTexturePng = Bytes{1, 2, 3}};
    EXPECT_EQ(data.GetMaterial()->GetTexture()->Size(), glm::ivec2(2));
}

}  // namespace
}  // namespace quelmora
