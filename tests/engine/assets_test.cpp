/*
 * Loads assets from a temporary package folder and checks sharing, path limits and damaged
 * content. Package writes files through the device, and Assets reads them back by a path relative
 * to the assets folder. Textures, materials, meshes and clips are asked for without an extension,
 * text with one. A load that cannot succeed returns an empty result and does not throw.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/image_codec.h"
#include "engine/render/material.h"
#include "platform/files.h"
#include "play/device/scripted_device.h"

namespace quelmora {
namespace {

class AssetsTest : public testing::Test {
protected:
    void Package(const std::string& path, ByteView content) {
        const std::filesystem::path file = folder.Path() / "assets" / path;
        Device().files->CreateFolder(file.parent_path());
        Device().files->Write(file, content);
    }

    // The folder comes first because the device takes its path, and it is destroyed last, after
    // everything that reads from it.
    TemporaryFolder folder;
    ScriptedDevice device{{.packagedFolder = folder.Path() / "assets", .hasGraphics = false}};
    Assets assets;
};

TEST_F(AssetsTest, SharesAnAssetUntilNothingHoldsIt) {
    Package("Textures/dots.png", EncodePng(Pixels(4, 2)));
    // The material names its texture without folder or extension, yet it resolves to
    // Textures/dots.png.
    Package("Materials/Dotted.json",
            AsBytes(R"({"shader": "unlit", "queue": 3000, "textures": {"_MainTex": "dots"}})"));

    auto material = assets.LoadMaterial("Materials/Dotted");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->name, "Dotted");
    EXPECT_EQ(material->GetFloat("_ZWrite"), 0);
    // A weak pointer keeps the test from holding the texture, so the material alone has to keep it
    // through the first release.
    const std::weak_ptr<Texture> texture = material->GetTexture();

    assets.ReleaseUnused();
    EXPECT_EQ(assets.LoadTexture("Textures/dots"), texture.lock());
    EXPECT_EQ(texture.lock()->Size(), glm::ivec2(4, 2));

    material.reset();
    // One call must free the whole chain: the texture becomes unused only when the material
    // holding it goes.
    assets.ReleaseUnused();
    EXPECT_TRUE(texture.expired());
}

TEST_F(AssetsTest, APathCannotLeaveTheFolder) {
    Package("Data/note.txt", AsBytes("inside"));
    // This file really exists next to the assets folder, so a refusal below cannot be put down to
    // a missing file.
    Package("../secret.txt", AsBytes("outside"));
    EXPECT_EQ(assets.LoadText("Data/note.txt"), "inside");

    // The third path is absolute. The fourth needs its length of 18 spelled out, or the string
    // would end at the null character and name the valid note. "Data" is a folder, not a file.
    const std::string paths[] = {"../secret.txt",
                                 "Data/../../secret.txt",
                                 folder.Path() / "secret.txt",
                                 std::string("Data/note.txt\0.png", 18),
                                 "Data",
                                 ""};
    for (const std::string& path : paths) EXPECT_FALSE(assets.LoadText(path)) << path;
}

TEST_F(AssetsTest, ADamagedFileGivesNull) {
    Package("bad.png", AsBytes("not a picture"));
    // The header looks right, but the chunk claims a size far beyond the end of the file.
    Package("bad.wav", AsBytes("RIFF....WAVEfmt \xFF\xFF\xFF\x7F"));
    // Index 1 has no vertex to point to, as there is just one. The same file also fails as a
    // material.
    Package("bad.json", AsBytes(R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})"));
    EXPECT_FALSE(assets.LoadTexture("bad"));
    EXPECT_FALSE(assets.LoadClip("bad"));
    EXPECT_FALSE(assets.LoadMesh("bad"));
    EXPECT_FALSE(assets.LoadMaterial("bad"));
}

}  // namespace
}  // namespace quelmora
