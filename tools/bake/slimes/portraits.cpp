#include "bake/slimes/portraits.h"

#include "bake/pieces/relief.h"
#include "bake/premultiplied.h"
#include "core/record/missing_slime_element_exception.h"
#include "slime/look/lattice.h"
#include "slime/slime_rig.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

Slimer& StageSlime(Studio& studio, const std::string& name) {
    constexpr int FRAMES_UNTIL_PRESETS_SHOW = 16;
    studio.Stage([](Object& root) { BuildSlime(root); });
    const MissingSlimeElementException::Enabled missingElementsThrow;
    Slimer::Instance().Load(name);
    studio.RunFrames(FRAMES_UNTIL_PRESETS_SHOW);
    return Slimer::Instance();
}

/// The sheet stays flat and is only lit as a blob is, so that its pattern isn't stretched.
void BendNormals(Mesh& sheet, const Relief& height, int side) {
    constexpr float PLUMPNESS = 0.8f;
    constexpr float STEEPEST = 1.7f;
    for (int i = 0; i < Lattice::COUNT; ++i) {
        const Vec2 place = Lattice::Place(i % Lattice::SIDE, i / Lattice::SIDE) / Grid::SIZE + 0.5f;
        const glm::ivec2 pixel = glm::round(place * static_cast<float>(side - 1));
        const Vec2 slope = PLUMPNESS * height.Slope(pixel.x, pixel.y);
        sheet.vertices[i] = Vec3((place - 0.5f) * Grid::SIZE, 0);
        sheet.normals[i] = glm::normalize(Vec3(-slope / std::max(glm::length(slope) / STEEPEST, 1.0f), -1));
        sheet.uvs[i] = place;
        sheet.extras[i] = {place, 0, 1};
    }
}

Pixels CutOut(Pixels picture, const Relief& shape) {
    constexpr Color SHADOW = Color::Rgb(0x4A2A5C) * 0.3f;
    constexpr int SHADOW_BLUR = 5;
    constexpr int SHADOW_DROP = 7;
    const Relief shadow = shape.Blurred(SHADOW_BLUR);
    const Relief depth = shape.Blurred(2);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // A deeper rim keeps a pale slime apart from a pale card.
            const Color slime = ToColor(picture.At(x, y)).WithAlpha(1);
            const Color rimmed = Lerp((slime * slime * 0.85f).WithAlpha(1), slime, depth.At(x, y) * 2 - 1);
            const Color cut = Over(rimmed * shape.At(x, y), SHADOW * shadow.At(x, y + SHADOW_DROP));
            picture.At(x, y) = ToColor32(Straightened(cut));
        }
    }
    return picture;
}

}  // namespace

Pixels PhotographIcon(Studio& studio, const std::string& slime, int side) {
    return Resolve(StageSlime(studio, slime).Look().RenderSlimeIcon(2 * side)->GetPixels());
}

Pixels PhotographBlob(Studio& studio, const std::string& slime, const Svg& outline, int side) {
    constexpr float PATTERN_SHARE = 0.3f;  // of the sheet's whole pattern
    constexpr float FOLD_DEPTH = 0.45f;

    Slimer& slimer = StageSlime(studio, slime);
    slimer.Decorations().ClearChildren();
    Material& material = *slimer.Look().MainMaterial();
    material.textureScale *= PATTERN_SHARE;
    material.SetFloat("_BumpScale", material.GetFloat("_BumpScale") * FOLD_DEPTH);

    const Relief shape(outline.Render({side, side}));
    BendNormals(*slimer.Look().GetRenderer().mesh, shape.Inflated(static_cast<float>(side)).Blurred(4), side);
    return CutOut(studio.Photograph(side, Grid::SIZE.y / 2), shape);
}

}  // namespace quelmora
