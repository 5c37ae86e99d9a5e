/*
 * Stages scenes in the game's engine, runs their frames and takes pictures of them. A scene has to
 * be staged before it is run or photographed.
 */
#include "bake/slimes/studio.h"

#include "bake/premultiplied.h"
#include "engine/render/renderer.h"

namespace quelmora {

Studio::Studio(const Path& assets) : device({.packagedFolder = assets}) {
    engine.drawsFrames = false;
    Log::SetConsoleLevel(LogLevel::Warning);
}

void Studio::Stage(Scene::Builder build) {
    Scene& scene = Scene::Instance();
    scene.Register("Studio", std::move(build));
    scene.Load("Studio");
    scene.EndFrame();
}

void Studio::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
}

Pixels Studio::Photograph(int side, float reach) {
    constexpr float CAMERA_Z = -20;
    Object& tripod = Scene::Instance().Root().AddChild("StudioCamera");
    tripod.localPosition.z = CAMERA_Z;
    const Camera& camera = tripod.Add<Camera>(reach, LayerMask{Layer::Default, Layer::ChildAddIn});
    // Captured at twice the side, so a picture of 320 is drawn at 640 by 640 before Resolve.
    return Resolve(Renderer::Instance().Capture(camera, glm::ivec2(2 * side), camera.layers));
}

}  // namespace quelmora
