/*
 * Plans one job for each texture recipe and holds the painters that the job runs. Planning reads
 * the recipe to name the outputs; the job later paints the color, surface and inclusion maps that
 * the recipe contains and encodes them as PNG. The color and surface maps share one set of fields,
 * so the same stirring shifts both and their features stay aligned.
 */
#include <nlohmann/json.hpp>

#include "bake/disk.h"
#include "bake/steps.h"
#include "bake/textures/field_recipe.h"
#include "bake/textures/inclusions.h"
#include "engine/render/image_codec.h"

namespace quelmora {

namespace {

using Json = nlohmann::json;

/// Heights are in the units of a sheet that the texture covers once.
constexpr float SHEET_WIDTH = 10;

Field Evaluate(const FieldRecipe& fields, const Json& map, const char* key, float fallback) {
    return fields.Evaluate(map.value(key, Json(fallback)));
}

Pixels PaintColor(const FieldRecipe& fields, const Json& map) {
    const Field hue = Evaluate(fields, map, "hue", 0);
    const Field saturation = Evaluate(fields, map, "saturation", 0.5f);
    const Field value = Evaluate(fields, map, "value", 0.5f);
    const Field alpha = Evaluate(fields, map, "alpha", 1);

    Pixels pixels(TEXTURE_SIDE, TEXTURE_SIDE);
    ForEachTexel([&](int x, int y) {
        // Hue is a circle, so it wraps: 1.25 becomes 0.25. Saturation and value have ends and are
        // clamped instead.
        const Hsv hsv{glm::fract(hue.At(x, y)), Clamp01(saturation.At(x, y)), Clamp01(value.At(x, y))};
        pixels.At(x, y) = ToColor32(ToColor(hsv).WithAlpha(alpha.At(x, y)));
    });
    return pixels;
}

/// Red and green are the way down the slope, blue is the height above the neighbourhood, which shades the creases, and
/// alpha the height itself, each about one half.
Pixels PaintSurface(const FieldRecipe& fields, const Json& map) {
    constexpr int NEIGHBOURHOOD = 6;
    constexpr float CREASE_GAIN = 9;
    const Field height = Blurred(fields.Evaluate(map.at("height")), map.value("blur", 0));
    const Field around = Blurred(height, NEIGHBOURHOOD);

    Pixels pixels(TEXTURE_SIDE, TEXTURE_SIDE);
    ForEachTexel([&](int x, int y) {
        // Gradient measures over the whole texture, which is 10 units wide. A height that rises by
        // 1 for each unit along x gives a gradient of 10 and a slope of -1.
        const Vec2 slope = -Gradient(height, x, y) / SHEET_WIDTH;
        // This is the sideways part of the unit normal and stays shorter than 1, so half of it
        // fits around one half. A slope of -1 gives -0.71 and a red of about 0.15.
        const Vec2 tilt = slope / std::sqrt(1 + glm::dot(slope, slope));
        // The differences are small: 0.05 above the surroundings already makes the blue 0.95.
        const float ridge = (height.At(x, y) - around.At(x, y)) * CREASE_GAIN;
        pixels.At(x, y) = ToColor32({0.5f + tilt.x / 2, 0.5f + tilt.y / 2, 0.5f + ridge, 0.5f + height.At(x, y)});
    });
    return pixels;
}

// The files must come in the order in which PlanTextures lists the outputs, so a new kind of map
// has to be added at the same place in both.
std::vector<Bytes> BakeMaps(const Json& recipe) {
    const FieldRecipe fields(recipe.value("stir", Json()));
    std::vector<Bytes> files;
    // Alpha holds the height in the surface map and the tilt in the inclusion map, so it has to
    // survive the encoding.
    const auto add = [&files](const Pixels& map) { files.push_back(EncodePng(map, Alpha::Keep, Packing::Quick)); };
    if (recipe.contains("color")) add(PaintColor(fields, recipe["color"]));
    if (recipe.contains("surface")) add(PaintSurface(fields, recipe["surface"]));
    if (recipe.contains("inclusions")) add(PaintInclusions(recipe["inclusions"]));
    return files;
}

}  // namespace

void PlanTextures(Plan& plan) {
    for (const Path& file : FilesUnder(plan.content / "textures", ".json")) {
        const Json recipe = Json::parse(ReadFile(file));
        const std::string stem = "Textures/" + file.stem().string();
        std::vector<std::string> outputs;
        if (recipe.contains("color")) outputs.push_back(stem + ".png");
        if (recipe.contains("surface")) outputs.push_back(stem + "_surface.png");
        if (recipe.contains("inclusions")) outputs.push_back(stem + "_inclusions.png");
        if (outputs.empty()) throw std::runtime_error(file.string() + " describes no texture");
        // The job holds its own copy of the recipe, since the loop's variable is gone after this
        // round.
        plan.Add({outputs, {file}, [recipe] { return BakeMaps(recipe); }});
    }
}

}  // namespace quelmora
