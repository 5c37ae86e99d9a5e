/*
 * Draws flat quads with a small orthographic camera and reads pixels back to check draw order,
 * depth, blending, visibility, textures and batching. The fixture makes the camera and one shared
 * mesh that fills the view; tests add quads with their own materials and call Seen, which captures
 * the screen afresh. A material changed between two calls therefore shows in the second one. With
 * 32 pixels across two units, one unit is 16 pixels.
 */
#include "engine/render/renderer.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

/// The camera sees from -1 to 1 both ways.
class RendererTest : public EngineFixture {
protected:
    // Camera and quad are declared further down but are already built when this body runs, since
    // members are initialised first.
    RendererTest() : EngineFixture({.screenSize = {32, 32}}) {
        camera.GetObject().localPosition.z = -20;
        camera.background = BLUE;
        quad->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        quad->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        quad->triangles = {0, 1, 2, 2, 3, 0};
    }

    static MaterialPtr Paint(Color color, int queue = 2000, bool writesDepth = false) {
        auto material = std::make_shared<Material>();
        material->shaderName = "unlit";
        material->renderQueue = queue;
        material->SetColor(color);
        // The flag reaches the shader as a float, 1 for true and 0 for false.
        material->SetFloat("_ZWrite", writesDepth);
        return material;
    }

    Object& AddQuad(MaterialPtr material, Vec3 position = {}) {
        Object& object = Root().AddChild("Quad");
        object.localPosition = position;
        object.Add<MeshRenderer>(quad, std::move(material));
        return object;
    }

    static Color Seen(int x = 16, int y = 16) { return ToColor(Renderer::Instance().CaptureScreen().At(x, y)); }

    Camera& camera = Root().AddChild("MainCamera").Add<Camera>(1.0f, LayerMask{Layer::Default});
    MeshPtr quad = std::make_shared<Mesh>();
};

TEST_F(RendererTest, ALaterQueueCoversAnEarlierOneUnlessThatWroteANearerDepth) {
    // The green quad is farther away but in a later queue, so it covers red until red writes depth
    // and green fails the depth test.
    AddQuad(Paint(GREEN, 2100), {0, 0, 1});
    const MaterialPtr nearer = Paint(RED, 2000);
    AddQuad(nearer);
    EXPECT_EQ(Seen(), GREEN);

    nearer->SetFloat("_ZWrite", 1);
    EXPECT_EQ(Seen(), RED);
}

TEST_F(RendererTest, OnlyTheLateQueuesBlend) {
    const MaterialPtr veil = Paint(RED.WithAlpha(0.5f), 3000);
    AddQuad(veil);
    // Half red over a blue background leaves blue at 0.5. In queue 2450 the same material hides
    // the blue completely, whatever its alpha.
    EXPECT_NEAR(Seen().b, 0.5f, 0.01f);
    EXPECT_EQ(Seen().a, 1);

    veil->renderQueue = 2450;
    EXPECT_EQ(Seen().b, 0);
}

TEST_F(RendererTest, LeavesOutWhatIsHiddenOrOnAnotherLayer) {
    // Four quads are left out for four reasons: inactive object, disabled renderer, no material,
    // and a layer outside the camera's mask.
    AddQuad(Paint(RED)).SetActive(false);
    AddQuad(Paint(RED)).Get<MeshRenderer>().SetEnabled(false);
    AddQuad(nullptr);
    AddQuad(Paint(GREEN)).layer = Layer::Cutout;
    EXPECT_EQ(Seen(), BLUE);

    camera.SetEnabled(false);
    // An explicit capture works with a disabled camera, and the layers passed here replace the
    // camera's own.
    EXPECT_EQ(Renderer::Instance().Capture(camera, {4, 4}, {Layer::Cutout}).At(1, 1), ToColor32(GREEN));
}

TEST_F(RendererTest, ACaptureShowsATextureTheRightWayUpAndFollowsItsChanges) {
    Pixels picture(2, 2, ToColor32(GREEN));
    picture.At(0, 1) = ToColor32(RED);
    const MaterialPtr material = Paint(WHITE);
    material->SetTexture(std::make_shared<Texture>(picture));
    AddQuad(material);
    // The quad fills the view, so a 2x2 capture puts one texel on each pixel and can be compared
    // exactly.
    EXPECT_EQ(Renderer::Instance().Capture(camera, {2, 2}, camera.layers), picture);

    material->GetTexture()->SetPixels(Pixels(1, 1, ToColor32(RED)));
    // This pixel lies at the bottom right, which was green before the texture's pixels were
    // replaced.
    EXPECT_EQ(Seen(30, 1), RED);
}

TEST_F(RendererTest, PiecesThatShareAMeshAndAMaterialAreOneDrawCall) {
    const MaterialPtr materials[] = {Paint(WHITE, 2900), Paint(WHITE, 2901)};
    // Materials alternate from quad to quad, so two draw calls are possible only if pieces are
    // grouped by queue before drawing. The tinted quad must join its group too.
    for (int i = 0; i < 2000; ++i) AddQuad(materials[i % 2], {-1, 0, 0});
    AddQuad(materials[0], {1, 0, 0}).Get<MeshRenderer>().tint = RED;

    EXPECT_EQ(Seen(4, 16), WHITE);
    EXPECT_EQ(Seen(28, 16), RED);
    EXPECT_EQ(Renderer::Instance().DrawCallsOfLastFrame(), 2);
}

TEST_F(RendererTest, ScreenAndWorldPointsAgree) {
    camera.fixedSize = {200, 100};
    camera.GetObject().localPosition.x = 3;
    // Two units over 100 pixels is 50 pixels to the unit, and the view runs from x 1 to 5. The top
    // left pixel is therefore (1, 1), and 20 ahead of z -20 is 0.
    EXPECT_EQ(camera.ScreenToWorld({0, 100}, 20), Vec3(1, 1, 0));
    EXPECT_EQ(camera.WorldToScreen({4, -1, 7}), Vec2(150, 0));
}

}  // namespace
}  // namespace quelmora
