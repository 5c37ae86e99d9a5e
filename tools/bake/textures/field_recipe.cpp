/*
 * Turns recipe terms written in JSON into fields of one value per texel. The constructor follows a
 * flow made from noise and keeps how far it carries each texel. Evaluation then recurses through
 * numbers, lists and layers, and a layer looks its pattern up at the texel's shifted place. A mask
 * is a field too, so masks can nest and are shifted by the same drift.
 */
#include <nlohmann/json.hpp>

#include "bake/textures/field_recipe.h"
#include "bake/textures/patterns.h"

namespace quelmora {

namespace {

PatternSettings ReadSettings(const nlohmann::json& layer) {
    PatternSettings settings;
    const nlohmann::json& cells = layer.at("cells");
    settings.cells =
        cells.is_array() ? glm::ivec2(cells.at(0).get<int>(), cells.at(1).get<int>()) : glm::ivec2(cells.get<int>());
    // CellChance takes a remainder by these counts, so a zero would divide by zero.
    if (settings.cells.x < 1 || settings.cells.y < 1) throw std::runtime_error("A pattern needs at least one cell");
    settings.seed = layer.value("seed", settings.seed);
    settings.octaves = layer.value("octaves", settings.octaves);
    settings.bands = layer.value("bands", settings.bands);
    settings.rows = layer.value("rows", settings.rows);
    settings.softness = layer.value("softness", settings.softness);
    settings.size = layer.value("size", settings.size);
    return settings;
}

/// A flow along the contour lines of a noise neither gathers nor spreads, just as stirred slime doesn't.
Tile<Vec2> Eddies(const PatternSettings& settings) {
    Field hills;
    ForEachTexel([&](int x, int y) { hills.At(x, y) = Noise(UvOf(x, y), settings); });
    hills = Blurred(hills, 6);

    Tile<Vec2> flow;
    ForEachTexel([&](int x, int y) {
        // The slope of a noise grows with its number of cells; dividing by it keeps fine eddies
        // about as strong as coarse ones.
        const Vec2 uphill = Gradient(hills, x, y) / static_cast<float>(settings.cells.x);
        flow.At(x, y) = {uphill.y, -uphill.x};
    });
    return flow;
}

}  // namespace

FieldRecipe::FieldRecipe(const nlohmann::json& stir) {
    if (stir.is_null()) return;
    constexpr int STEPS = 12;
    const Tile<Vec2> flow = Eddies(ReadSettings(stir));
    const float stride = stir.at("amount").get<float>() / STEPS;
    for (int step = 0; step < STEPS; ++step) {
        // The flow is read where the drift so far has carried the texel, so the path bends with
        // the eddies. One long step would leave them in a straight line.
        ForEachTexel([&](int x, int y) { drift.At(x, y) += flow.Sample(UvOf(x, y) + drift.At(x, y)) * stride; });
    }
}

Field FieldRecipe::Evaluate(const nlohmann::json& terms) const {
    if (terms.is_number()) return Field(terms.get<float>());
    if (terms.is_object()) return EvaluateLayer(terms);
    Field sum;
    for (const nlohmann::json& term : terms) {
        const Field part = Evaluate(term);
        ForEachTexel([&](int x, int y) { sum.At(x, y) += part.At(x, y); });
    }
    return sum;
}

Field FieldRecipe::EvaluateLayer(const nlohmann::json& layer) const {
    const Pattern pattern = FindPattern(layer.at("pattern").get<std::string>());
    const PatternSettings settings = ReadSettings(layer);
    const float amount = layer.at("amount");
    const float stirred = layer.value("stirred", 1.0f);

    Field field = Evaluate(layer.value("mask", nlohmann::json(1)));
    ForEachTexel([&](int x, int y) {
        // Without a mask the field is 1 here and stays 1; a mask of 0.25 becomes about 0.16.
        const float mask = glm::smoothstep(0.0f, 1.0f, field.At(x, y));
        field.At(x, y) = mask * amount * pattern(UvOf(x, y) + drift.At(x, y) * stirred, settings);
    });
    return field;
}

}  // namespace quelmora
