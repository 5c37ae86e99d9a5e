/*
 * Checks how the UI is batched, laid out and drawn, mostly by comparing single pixels of a
 * captured screen. The DrawList test needs no engine and looks at batches and vertices directly.
 * In the CanvasTest fixture, Shoot stores a capture and At reads it relative to the middle of the
 * screen, so a test must call Shoot again after changing anything. Panels are plain white on
 * black, which turns their alpha into a brightness that can be measured.
 */
#include "engine/ui/canvas.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw/canvas_system.h"
#include "engine/ui/draw/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/typeset/glyph_atlas.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

constexpr Color32 LIT = ToColor32(WHITE);
constexpr Color32 DARK = ToColor32(BLACK);
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

TEST(DrawList, MergesMeshesOnlyPastWhatTheyDoNotOverlap) {
    const Rect screen{{0, 0}, {100, 100}};
    DrawList list;
    const auto add = [&](bool isGlyphs, float y, const Rect& clip) {
        UiMesh mesh{{.isGlyphs = isGlyphs}};
        mesh.AddQuad({{0, y}, {50, y + 10}}, {}, [](Vec2 point, Vec2) { return UiVertex{point}; });
        list.Add(mesh, clip);
    };

    // Shapes and text alternate, but a shape in a new row overlaps no earlier text, so it can join
    // the first batch. Two kinds give two batches.
    for (const float row : {0, 20, 40, 500}) {
        add(false, row, screen);
        add(true, row, screen);
    }
    EXPECT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Vertices().size(), 3 * 2 * 4u) << "the last row is off the screen";

    // This quad spans 25 to 35 and covers the text at 20 to 30. Merged into the first batch, it
    // would be drawn beneath that text.
    add(false, 25, screen);
    EXPECT_EQ(list.Batches().size(), 3u) << "it covers text";
    add(false, 80, {{0, 0}, {20, 100}});
    EXPECT_EQ(list.Batches().size(), 4u) << "it has a clip of its own";
}

class CanvasTest : public EngineFixture {
protected:
    void Shoot() { screen = Renderer::Instance().CaptureScreen(); }

    /// From the middle of the screen.
    Color32 At(int x, int y) const { return screen.At(screen.width / 2 + x, screen.height / 2 + y); }

    Object& canvas = AddCanvas();
    Pixels screen;
};

TEST_F(CanvasTest, KeepsTheReferenceSizeInsideItsCamerasView) {
    Object& eye = Root().AddChild("PhotoCamera");
    eye.localPosition = {30, 5, -20};
    auto& camera = eye.Add<Camera>(2.0f, LayerMask{Layer::FunWatermark});
    Object& overlay = Root().AddChild("Watermark");
    overlay.Add<Canvas>(camera, Vec2(600, 1000));

    // The narrow screen is bound by width: 600 units on 300 pixels is 2 to the pixel, so 700
    // pixels give 1400. The wide one is bound by height: 1000 on 2000 is a half, so 1500 pixels
    // give 750.
    const std::pair<glm::ivec2, Vec2> cases[] = {{{300, 700}, {600, 1400}}, {{1500, 2000}, {750, 1000}}};
    for (const auto& [pixels, units] : cases) {
        camera.fixedSize = pixels;
        RunFrames();
        EXPECT_EQ(overlay.Get<UiRect>().Size(), units);
        // The camera stands away from the origin, so this also shows that the canvas follows it.
        EXPECT_LT(glm::distance(Vec2(overlay.LocalToWorld({units / 2.0f, 0})), camera.WorldView().max), 1e-4f);
    }
}

TEST_F(CanvasTest, ClipsToEveryClipAboveAndMultipliesGroupAlphas) {
    Object& wide = AddRect(canvas, "Wide", {200, 40});
    Object& tall = AddRect(wide, "Tall", {40, 200});
    for (Object* window : {&wide, &tall}) {
        window->Add<ClipRect>();
        window->Add<CanvasGroup>().alpha = 0.5f;
    }
    AddPanel(tall, "Sheet", {400, 400});
    AddPanel(canvas, "Free", {20, 20}, {0, 300});

    Shoot();
    // The two clips leave a square of 40 around the middle, and this pixel is its last one at the
    // bottom right. Two alphas of 0.5 leave a quarter of 255, about 64.
    EXPECT_NEAR(At(19, -20).r, 64, 1);
    EXPECT_EQ(At(20, 0), DARK);
    EXPECT_EQ(At(0, -21), DARK);
    EXPECT_EQ(At(0, 300), LIT);
}

TEST_F(CanvasTest, RoundsTurnsAndHollowsShapes) {
    auto& image = AddPanel(canvas, "Bar", {200, 100}).Get<Image>();
    // Far more than fits, so it must be limited to half the short side, 50, which makes a capsule.
    // After the turn it stands 100 wide and 200 tall.
    image.cornerRadius = 1000;
    image.GetObject().localRotation = EulerRotation({0, 0, 90});
    Shoot();
    EXPECT_EQ(At(0, 95), LIT);
    EXPECT_EQ(At(48, 0), LIT);
    EXPECT_EQ(At(45, 95), DARK);
    // The round end is centred 50 up, and this pixel lies about 50 from there, right on the edge.
    EXPECT_NEAR(At(29, 90).r, 128, 100) << "the edge is smooth";

    image.ringWidth = 10;
    Shoot();
    // The ring covers 40 to 50 from the middle line, so 45 is on it and 35 is in the hollow.
    EXPECT_EQ(At(45, 0), LIT);
    EXPECT_EQ(At(35, 0), DARK);
}

TEST_F(CanvasTest, FitsCropsAndSlicesPictures) {
    // 20 units square, blue with a red band 5 wide down its left side.
    Pixels flag(40, 40, BLUE);
    for (int y = 0; y < 40; ++y) std::fill_n(&flag.At(0, y), 10, RED);
    Object& object = AddRect(canvas, "Flag", {100, 400});
    auto& image = object.Add<Image>(std::make_shared<Texture>(flag));

    image.preserveAspect = true;
    Shoot();
    // Fitted into 100 by 400, the picture is 100 square, so its red quarter spans -50 to -25 and
    // nothing is drawn above 50.
    EXPECT_EQ(At(-40, 45), RED);
    EXPECT_EQ(At(-40, 55), DARK);

    image.preserveAspect = false;
    image.cropsToFill = true;
    Shoot();
    // Filling the height makes the picture 400 wide. The red band ends at -100, outside the 100
    // units that remain visible.
    EXPECT_EQ(At(-48, 195), BLUE);

    image.cropsToFill = false;
    image.sliceBorder = {8, 8};
    Shoot();
    // The border keeps its natural size, so red stays 5 wide, from -50 to -45, instead of
    // stretching to 25.
    EXPECT_EQ(At(-48, 0), RED);
    EXPECT_EQ(At(-40, 0), BLUE);
}

TEST_F(CanvasTest, DrawsTextTheSameAfterTheAtlasHasFilledUp) {
    auto& text = AddRect(canvas, "Label", {300, 60}).Add<Text>("", 40.0f);
    Shoot();
    const Pixels blank = screen;

    GlyphAtlas& atlas = CanvasSystem::Instance().Atlas();
    text.text = "Slime";
    Shoot();
    const Pixels written = screen;
    // Without this check, text that is never drawn would pass the last comparison.
    ASSERT_NE(written, blank);

    atlas.Clear();
    // Every size is a new glyph, so the loop ends once the atlas has run out of room. The next
    // capture has to find space for the label again.
    for (int size = 100; !atlas.HasOverflowed(); ++size) atlas.Find('W', static_cast<float>(size), 0, 0);
    Shoot();
    EXPECT_EQ(screen, written);
}

}  // namespace
}  // namespace quelmora
