/*
 * Draws the scene's cameras to the screen or into an off-screen target. Each public call collects
 * the drawables of the scene anew, and `DrawCamera` then does the work for one camera: viewport,
 * blend function, depth, meshes and finally overlays. Clearing the colour is left to the callers,
 * because cameras on the screen are layered over each other.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/gl/render_target.h"
#include "engine/render/mesh_pass.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace quelmora {

namespace {

void ClearTo(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Alpha has its own factors so that coverage adds up in the target: 0.5 drawn over clear leaves
// 0.5, where the colour's factors would leave 0.25.
void UseStraightAlpha() { glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

void BeginDepthTest() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // `glClear` obeys the depth mask, which the last material may have switched off, so the mask
    // must be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DrawOverlays(const Drawables& drawables, const View& view, LayerMask layers) {
    glDisable(GL_DEPTH_TEST);
    for (Overlay* overlay : drawables.overlays) {
        if (!layers.Contains(overlay->GetObject().layer)) continue;
        // Set again for each overlay, since the one before may have changed the blend state.
        glEnable(GL_BLEND);
        UseStraightAlpha();
        Guarded([&] { overlay->Draw(view); });
    }
}

View ViewOf(const Camera& camera, glm::ivec2 size) {
    // `orthographicSize` is half the view's height in units: 720 pixels at a size of 5 make 720 /
    // 10 = 72 pixels per unit.
    return {camera.WorldToClip(size), size, static_cast<float>(size.y) / (2 * camera.orthographicSize)};
}

bool CoversScreen(const Camera& camera, const Drawables& drawables) {
    return std::ranges::any_of(drawables.overlays, [&camera](const Overlay* overlay) {
        return camera.layers.Contains(overlay->GetObject().layer) &&
               overlay->CoversView(ViewOf(camera, camera.PixelSize()));
    });
}

std::vector<const Camera*> CamerasThatShow(const Drawables& drawables) {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : drawables.cameras) {
        // A camera of fixed size is not drawn to the screen; `Capture` can still draw it.
        if (camera->fixedSize) continue;
        // Drops the cameras collected so far, before the covering one is added itself.
        if (CoversScreen(*camera, drawables)) cameras.clear();
        cameras.push_back(camera);
    }
    return cameras;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    const Drawables drawables(Scene::Instance().Root());
    // Comes before the clear, which wipes the sample from the picture.
    if (materialToWarmUp) WarmUp(*materialToWarmUp);
    ClearTo(BLACK);
    drawCalls = 0;
    for (const Camera* camera : CamerasThatShow(drawables)) {
        // Alpha is forced to 1 so that the screen stays opaque. A camera without a background
        // draws over what the earlier ones left.
        if (camera->background) ClearTo(camera->background->WithAlpha(1));
        drawCalls += DrawCamera(*camera, camera->PixelSize(), camera->layers, drawables);
    }
}

Pixels Renderer::CaptureScreen() {
    // Made before `DrawFrame`, so that the frame lands in it. Being a full frame, this also
    // replaces the draw call count, which `Capture` leaves alone.
    const RenderTarget target(Device().window->Size());
    DrawFrame();
    return target.Read();
}

Pixels Renderer::Capture(const Camera& camera, glm::ivec2 size, LayerMask layers) {
    const RenderTarget target(size);
    ClearTo(camera.background.value_or(CLEAR));
    DrawCamera(camera, size, layers, Drawables(Scene::Instance().Root()));
    return target.Read();
}

int Renderer::DrawCamera(const Camera& camera, glm::ivec2 size, LayerMask layers, const Drawables& drawables) {
    const View view = ViewOf(camera, size);
    glViewport(0, 0, size.x, size.y);
    UseStraightAlpha();
    BeginDepthTest();
    const int calls = Meshes().Draw(drawables, view, layers, ambientLight);
    DrawOverlays(drawables, view, layers);
    return calls;
}

// On the screen itself and in the state of a real draw, since a driver compiles a shader anew for each of those.
void Renderer::WarmUp(const Material& material) {
    UseStraightAlpha();
    BeginDepthTest();
    Meshes().DrawSample(material);
}

// Made late: a game that never draws needs no GL.
MeshPass& Renderer::Meshes() {
    if (!meshPass) meshPass = std::make_unique<MeshPass>();
    return *meshPass;
}

}  // namespace quelmora
