/*
 * Ties together what a slime looks like: its lights, materials, tinted texture and surface mesh.
 * Apply takes the settings from a record, Init then builds the mesh and a texture that may be
 * overwritten, and Update refreshes lights and mesh as the sheet moves. Re-tinting goes through
 * Tinted, which starts from the texels that SetUpTint loaded, so one tint doesn't build on
 * another.
 */
#include "slime/look/slime_look.h"

#include "core/util/textures.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"

namespace quelmora {

// The lights member looks up its own scene objects before this list runs, so the scene must
// already hold them.
SlimeLook::SlimeLook(Object& slime, PresetLook presets)
    : renderer(slime.Get<MeshRenderer>()),
      txCamera(SceneObject("TxCamera").Get<Camera>()),
      presets(std::move(presets)) {}

void SlimeLook::Capture(SlimeData& record) const {
    lights.Capture(record);
    record.refractionLevel = refractionLevel;
    record.overrideTextureHue = overrideTextureHue;
    record.textureOverrideColor = textureOverrideColor;
    record.slimeMat1 = MaterialData::Capture(MainMaterial().get());
    if (Materials().size() > 1) record.slimeMat2 = MaterialData::Capture(Materials()[1].get());
}

// Swaps the materials but not the tint, which still holds the former texture's texels until Init
// is called.
void SlimeLook::Apply(const SlimeData& record) {
    lights.Apply(record);
    refractionLevel = record.refractionLevel;
    overrideTextureHue = record.overrideTextureHue;
    textureOverrideColor = record.textureOverrideColor;

    // The first slot is filled even when it is null, so that a second material keeps its place.
    // MainMaterial can therefore be null although the list isn't empty.
    std::vector<MaterialPtr> materials{record.slimeMat1 ? record.slimeMat1->GetMaterial() : nullptr};
    if (record.slimeMat2) materials.push_back(record.slimeMat2->GetMaterial());
    Materials() = std::move(materials);
}

// The material must still carry its texture as loaded, because SetUpTint takes those texels as the
// untinted ones. After a re-tint, another Init would take the tinted ones instead.
void SlimeLook::Init(const SlimeSheet& sheet) {
    surface.Rebuild(sheet, refractionLevel);
    renderer->mesh = surface.GetMesh();
    SetUpTint();
}

void SlimeLook::Update(const SlimeSheet& sheet) {
    lights.ShowAmbientLight();
    lights.ApplySpecialEffects();
    if (Device().isDeveloper) FollowEditedTint();
    surface.Follow(sheet, refractionLevel);
}

MaterialPtr SlimeLook::MainMaterial() const { return Materials().empty() ? nullptr : Materials().front(); }

TexturePtr SlimeLook::MainTexture() const {
    const MaterialPtr material = MainMaterial();
    return material ? material->GetTexture() : nullptr;
}

void SlimeLook::SetUpTint() {
    lastOverrideTextureHue = false;
    const TexturePtr loaded = MainTexture();
    if (!loaded) {
        tint = {};
        return;
    }
    // Has to come before Tinted, which takes both its size and its colours from here.
    tint.Load(loaded->GetPixels());
    if (!overrideTextureHue) {
        // Later tints overwrite the texels in place, so the material gets a readable texture for
        // that.
        MainMaterial()->SetTexture(GameUtils::TextureToReadable(*loaded));
        return;
    }
    // Made straight from the tint, without a copy of the loaded texels to overwrite.
    lastOverrideTextureHue = true;
    lastTextureOverrideColor = textureOverrideColor;
    MainMaterial()->SetTexture(std::make_shared<Texture>(Tinted(textureOverrideColor), loaded->name, loaded->wrap));
}

// The fields are set before the call, which notes them as already shown. FollowEditedTint then
// finds no edit to apply again.
void SlimeLook::ChangeSlimeColor(Color color) {
    overrideTextureHue = true;
    textureOverrideColor = color;
    ChangeTextureHueSaturation(color);
}

void SlimeLook::ChangeTextureHueSaturation(Color color) {
    // Notes the record's fields and not the colour given, so a colour that is merely tried out
    // isn't taken back by FollowEditedTint.
    lastOverrideTextureHue = overrideTextureHue;
    lastTextureOverrideColor = textureOverrideColor;
    if (const TexturePtr texture = MainTexture()) texture->SetPixels(Tinted(color));
}

// At the loaded texture's size, since a picture of another size, such as a painting, may have taken its place.
Pixels SlimeLook::Tinted(Color color) const {
    const Hsv offsets = TintOffsets(color);
    Pixels pixels(tint.LoadedSize().x, tint.LoadedSize().y);
    tint.ChangeArrayHueSaturation(pixels, offsets.h, offsets.s, offsets.v);
    return pixels;
}

// A texture that an activity has put in the slime's place, such as a painting, is left alone.
void SlimeLook::FollowEditedTint() {
    // A changed colour counts only while the override is on; switching the override either way
    // always counts.
    const bool isEdited = overrideTextureHue != lastOverrideTextureHue ||
                          (overrideTextureHue && textureOverrideColor != lastTextureOverrideColor);
    const TexturePtr texture = MainTexture();
    // Returning here leaves the last values as they were, so the edit stays pending and is tried
    // again at the next Update.
    if (!isEdited || !texture || texture->GetPixels().data.size() != tint.DefaultHSVs().size()) return;
    // Without an override, the texture's own average hue and two zero offsets bring back the
    // loaded colours.
    ChangeTextureHueSaturation(overrideTextureHue ? textureOverrideColor
                                                  : ConvertSlimeTextureHSVToColor(tint.DefaultTextureHue(), 0, 0));
}

// The material is looked up after the wait, so the one in place by then is coloured. Numbers start
// at 1, and one outside the presets does nothing. The coroutine refers to this object, which must
// outlive it.
Routine SlimeLook::ChangeColors(int number, Seconds delay) {
    co_await delay;
    const MaterialPtr material = MainMaterial();
    if (material && number >= 1 && number <= std::ssize(presets.colors)) material->SetColor(presets.colors[number - 1]);
}

Routine SlimeLook::ChangeColorsLate() {
    constexpr int LATE_COLOR = 5;
    return ChangeColors(LATE_COLOR, Seconds{1});
}

Routine SlimeLook::ChangeMaterial() {
    constexpr Seconds DELAY{0.2f};
    co_await DELAY;
    if (const MaterialPtr material = MainMaterial()) {
        material->ClearKeywords();
        // Set after the clearing, which would otherwise remove it again.
        material->SetKeyword("_NORMALMAP", true);
        material->SetTexture("_BumpMap", MaterialData::LoadTexture(presets.normalMap));
    }
}

TexturePtr SlimeLook::RenderSlimeIcon(int squareSize) const {
    lights.ShowAmbientLight();  // a slime may be saved before it has been stepped
    return GameUtils::RenderToTexture(*txCamera, squareSize, squareSize);
}

}  // namespace quelmora
