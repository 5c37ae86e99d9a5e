/*
 * Scales, crops, turns, loads and captures pictures and checks single pixels. Ramp writes each
 * pixel's column and row into its colour, so a result tells from which source pixel it came.
 */
#include <gtest/gtest.h>

#include "core/util/textures.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "platform/files.h"
#include "play/device/scripted_device.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

/// Red counts the columns and green the rows.
Pixels Ramp(int width, int height) {
    Pixels ramp(width, height);
    for (int y = 0; y < height; ++y) {
        // The casts keep eight bits, so a side above 256 would repeat its values.
        for (int x = 0; x < width; ++x)
            ramp.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
    }
    return ramp;
}

TEST(Textures, ScalingToAnotherShapeKeepsTheMiddle) {
    Texture wide(Ramp(200, 100));
    const TexturePtr mirrored = TextureScaler::Scaled(wide, 100, 100, true, false);
    EXPECT_EQ(wide.GetPixels(), Ramp(200, 100)) << "a scaled copy leaves the picture as it was";
    // Of 200 columns the middle 100 stay, 50 to 149; mirrored, the first is 149. The upside-down
    // copy below starts at row 99 instead.
    EXPECT_EQ(mirrored->GetPixels().At(0, 0), (Color32{149, 0, 0, 255}));

    TextureScaler::Scale(wide, 100, 100, false, true);
    EXPECT_EQ(wide.GetPixels().At(0, 0), (Color32{50, 99, 0, 255}));
    EXPECT_EQ(wide.GetPixels().At(99, 99), (Color32{149, 0, 0, 255}));

    const TexturePtr cropped = TextureScaler::CropAndScale(Texture(Ramp(60, 240)), 20, 40);
    EXPECT_EQ(cropped->Size(), glm::ivec2(20, 40));
    // For the shape 1:2 the rows 60 to 179 are kept, and 3 source pixels make one. Pixel 1 has its
    // middle at 1.5 * 3 = 4.5, so column 4 and row 60 + 4 = 64.
    EXPECT_EQ(cropped->GetPixels().At(1, 1), (Color32{4, 64, 0, 255}));
}

TEST(Textures, ResizingPicksTheNearestPixel) {
    // Column (2 + 0.5) * 3 = 7.5 gives 7, and row (1 + 0.5) * 0.5 = 0.75 gives 0.
    EXPECT_EQ(GameUtils::ResizeTexture(Texture(Ramp(9, 2)), 3, 4)->GetPixels().At(2, 1), (Color32{7, 0, 0, 255}));
}

TEST(Textures, TurningSwapsTheSidesAndASquareStopsAtTheEdge) {
    const TexturePtr turned = TextureScaler::RotateCW(Texture(Ramp(3, 2)));
    EXPECT_EQ(turned->Size(), glm::ivec2(2, 3));
    EXPECT_EQ(turned->GetPixels().At(0, 2), (Color32{2, 1, 0, 255}));

    Texture picture(Ramp(4, 4));
    GameUtils::SetPixelArea(picture, 0, 3, WHITE, 1);
    // The square of 3 by 3 around the corner loses a column and a row at the edges, which leaves 2
    // * 2 pixels.
    EXPECT_EQ(std::ranges::count(picture.GetPixels().data, ToColor32(WHITE)), 4);
}

TEST(Textures, APictureFileIsShrunkButNeverEnlarged) {
    const ScriptedDevice device({.hasGraphics = false});
    const std::string path = Device().files->PersistentFolder() + "photo.png";
    EXPECT_EQ(GameUtils::LoadImageAtPath(path, 50), nullptr);

    Device().files->Write(path, EncodePng(Ramp(100, 40)));
    // 100 by 40 is halved so that the longer side fits 50.
    EXPECT_EQ(GameUtils::LoadImageAtPath(path, 50)->Size(), glm::ivec2(50, 20));
    EXPECT_EQ(GameUtils::LoadImageAtPath(path, 500)->GetPixels(), Ramp(100, 40));
}

class CaptureTest : public EngineFixture {
protected:
    CaptureTest() : EngineFixture({.screenSize = {24, 16}}) {}
};

TEST_F(CaptureTest, AFrameIsTheWholeScreenOnBlack) {
    Camera& camera = Root().AddChild("MainCamera").Add<Camera>(1.0f, LayerMask{Layer::Default});
    camera.background = WHITE;
    const TexturePtr frame = GameUtils::CaptureFrame(camera);
    EXPECT_EQ(frame->Size(), glm::ivec2(24, 16));
    // The scene is empty, so the background shows. It is black in the frame, and the camera's own
    // white must be back afterwards.
    EXPECT_EQ(frame->GetPixels().At(12, 8), ToColor32(BLACK));
    EXPECT_EQ(camera.background, WHITE);
}

}  // namespace
}  // namespace quelmora
