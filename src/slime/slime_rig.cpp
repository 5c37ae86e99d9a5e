/*
 * Assembles the scene around a slime: two cameras, three lights, the renderer, an object for added
 * pieces and a tree of sound sources. Layers tie these together, as each light is given one layer
 * while both cameras draw the sheet's and the pieces' layers. Object names matter, because
 * `SlimeSounds` looks up its sources by them.
 */
#include "slime/slime_rig.h"

#include "engine/assets/assets.h"
#include "slime/slimer.h"

namespace quelmora {
namespace {

// The viewer's side is negative z. The sheet's depth is clamped to 6 either way while it moves, so
// it stays well clear of the camera.
constexpr Vec3 CAMERA_POSITION{0, 0, -20};
constexpr LayerMask SLIME_RENDER_LAYERS{Layer::Default, Layer::ChildAddIn, Layer::FunWatermark};
constexpr Color BACKDROP = Color::Rgb(0xF3EAFB);

/// These multiply slimes of very different colours, so each only leans one way: warm, icy, minty, creamy, dusky, lilac.
const PresetLook PRESETS{.colors = {Color::Rgb(0xFFF8F2), Color::Rgb(0xEDFAFF), Color::Rgb(0xF0FFF7),
                                    Color::Rgb(0xFFFDF5), Color::Rgb(0xE8E4F5), Color::Rgb(0xFAF7FF)},
                         .normalMap = "rainbow_surface"};

Camera& AddCamera(Object& root, std::string name, float size) {
    Object& object = root.AddChild(std::move(name));
    object.localPosition = CAMERA_POSITION;
    Camera& camera = object.Add<Camera>(size, SLIME_RENDER_LAYERS);
    camera.background = BACKDROP;
    return camera;
}

void BuildCameras(Object& root) {
    constexpr float PLAY_VIEW_SIZE = 4.4f;
    constexpr float ICON_VIEW_SIZE = 2.2f;  // pieces reach this far from the middle even on the narrowest screen
    AddCamera(root, "MainCamera", PLAY_VIEW_SIZE);
    // Starts inactive, so that only the main camera is active after the build.
    AddCamera(root, "TxCamera", ICON_VIEW_SIZE).GetObject().SetActive(false);
}

Object& AddLight(Object& root, std::string name, LightType type, Layer lit) {
    constexpr Vec3 FROM_UPPER_LEFT{35, 25, 0};
    Object& object = root.AddChild(std::move(name));
    object.localRotation = EulerRotation(FROM_UPPER_LEFT);
    // The mask holds a single layer, so the pieces need a directional light of their own and can
    // be lit apart from the sheet.
    object.Add<Light>(type, LayerMask{lit});
    return object;
}

void BuildLights(Object& root) {
    AddLight(root, "PointLight", LightType::Point, Layer::Default).SetActive(false);
    AddLight(root, "DirectionalLight", LightType::Directional, Layer::Default);
    AddLight(root, "ChildrenDirectionalLight", LightType::Directional, Layer::ChildAddIn);
}

void BuildSoundSources(Object& slime) {
    Assets& assets = Assets::Instance();
    // Sits on the slime itself, where `SlimeSounds` takes it by type and not by name.
    slime.Add<AudioSource>(assets.LoadClip("Audio/pour"));

    // The start and stop sounds ride on the move sound, which follows the finger.
    Object& finger = slime.AddChild("SlimeFingerAudio");
    // Has no clip until a record supplies one, and starts at volume 0 so that nothing is heard
    // before a touch or a shake.
    finger.Add<AudioSource>(nullptr, true).volume = 0;
    finger.AddChild("SlimeStartAudio").Add<AudioSource>();
    finger.AddChild("SlimeStopAudio").Add<AudioSource>();

    Object& effects = slime.AddChild("SlimeFxAudio");
    effects.AddChild("BubbleAudio").Add<AudioSource>(assets.LoadClip("Audio/bubble"));
    effects.AddChild("BubblePopAudio").Add<AudioSource>(assets.LoadClip("Audio/bubble_pop"));
    effects.AddChild("DripAudio").Add<AudioSource>(assets.LoadClip("Audio/drip"));
}

}  // namespace

Object& BuildSlime(Object& root) {
    BuildCameras(root);
    BuildLights(root);

    Object& slime = root.AddChild("Slime");
    slime.Add<MeshRenderer>();
    // This layer puts the pieces under the children's light; the cameras' mask must include it
    // too.
    slime.AddChild("SlimeChildren").layer = Layer::ChildAddIn;
    BuildSoundSources(slime);
    // Added last, once the renderer, the child object and the sound sources it works with are in
    // place.
    slime.Add<Slimer>(slime, PRESETS);
    return slime;
}

}  // namespace quelmora
