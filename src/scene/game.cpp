/*
 * Registers the boot and main scenes by name and loads the boot scene, which holds little more
 * than a camera, the adverts and the scene swap.
 */
#include "scene/game.h"

#include "app/start_up/scene_swap.h"
#include "engine/render/camera.h"
#include "scene/kit/theme.h"
#include "scene/main_scene.h"
#include "shell/adverts/ads_controller.h"

namespace quelmora {

namespace {

void BuildBootScene(Object& root) {
    // With an empty layer mask the camera draws no objects, just its background colour.
    root.AddChild("BootCamera").Add<Camera>(1, LayerMask{}).background = Theme::LAVENDER;
    root.AddChild("AdsController").Add<AdsController>();
    root.AddChild("SceneSwap").Add<SceneSwap>();
}

}  // namespace

void StartGame(Engine& /*engine*/) {
    Scene& scene = Scene::Instance();
    // Scenes are loaded by name, so registration comes before Load.
    scene.Register("boot", BuildBootScene);
    scene.Register(SceneSwap::MAIN_SCENE, BuildMainScene);
    scene.Load("boot");
}

}  // namespace quelmora
