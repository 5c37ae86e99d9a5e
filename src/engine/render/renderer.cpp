#include "engine/render/renderer.h"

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

void UseStraightAlpha() { glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

void BeginDepthTest() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DrawOverlays(const Drawables& drawables, const View& view, LayerMask layers) {
    glDisable(GL_DEPTH_TEST);
    for (Overlay* overlay : drawables.overlays) {
        if (!layers.Contains(overlay->GetObject().layer)) continue;
        glEnable(GL_BLEND);
        UseStraightAlpha();
        Guarded([&] { overlay->Draw(view); });
    }
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    const Drawables drawables(Scene::Instance().Root());
    ClearTo(BLACK);
    drawCalls = 0;
    for (const Camera* camera : drawables.cameras) {
        if (camera->fixedSize) continue;
        if (camera->background) ClearTo(camera->background->WithAlpha(1));
        drawCalls += DrawCamera(*camera, camera->PixelSize(), camera->layers, drawables);
    }
}

Pixels Renderer::CaptureScreen() {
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
    if (!meshPass) meshPass = std::make_unique<MeshPass>();  // a game that never draws needs no GL
    const View view{camera.WorldToClip(size), size, static_cast<float>(size.y) / (2 * camera.orthographicSize)};
    glViewport(0, 0, size.x, size.y);
    UseStraightAlpha();
    BeginDepthTest();
    const int calls = meshPass->Draw(drawables, view, layers, ambientLight);
    DrawOverlays(drawables, view, layers);
    return calls;
}

}  // namespace quelmora
