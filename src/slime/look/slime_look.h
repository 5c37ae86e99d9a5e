#pragma once

#include <vector>

#include "core/record/slime_data.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "slime/look/preset_look.h"
#include "slime/look/sheet_mesh.h"
#include "slime/look/slime_lights.h"
#include "slime/look/texture_tint.h"

namespace quelmora {

/// How the sheet is drawn: its materials, tint, refraction and light.
class SlimeLook {
public:
    SlimeLook(Object& slime, PresetLook presets);

    void Capture(SlimeData& record) const;
    void Apply(const SlimeData& record);
    /// Builds the mesh anew, and gives the material a texture of its own that can be re-tinted.
    void Init(const SlimeSheet& sheet);
    void Update(const SlimeSheet& sheet);
    void Mark(const Stroke& stroke, const SlimeParameters& feel) { surface.Mark(stroke, feel); }

    MeshRenderer& GetRenderer() const { return *renderer; }
    std::vector<MaterialPtr>& Materials() const { return renderer->materials; }
    /// Null when the slime has none.
    MaterialPtr MainMaterial() const;
    TexturePtr MainTexture() const;
    /// The texture as it was loaded, and what other tints would make of it.
    const TextureTint& Tint() const { return tint; }

    /// Re-tints the texture, and makes that a part of the slime's record.
    void ChangeSlimeColor(Color color);
    /// Only re-tints the texture.
    void ChangeTextureHueSaturation(Color color);

    /// Gives the material one of the preset colours, from 1 to 6, after a moment.
    Routine ChangeColors(int number, Seconds delay = {0.01f});
    Routine ChangeColorsLate();
    /// Gives the material the preset normal map after a moment.
    Routine ChangeMaterial();

    /// The middle of the slime with its decorations.
    TexturePtr RenderSlimeIcon(int squareSize) const;

    SlimeLights lights;
    float refractionLevel = 0;
    bool overrideTextureHue = false;
    Color textureOverrideColor = CLEAR;

private:
    void SetUpTint();
    Pixels Tinted(Color color) const;
    void FollowEditedTint();

    Handle<MeshRenderer> renderer;
    Handle<Camera> txCamera;
    PresetLook presets;
    SheetMesh surface;
    TextureTint tint;
    bool lastOverrideTextureHue = false;
    Color lastTextureOverrideColor = CLEAR;
};

}  // namespace quelmora
