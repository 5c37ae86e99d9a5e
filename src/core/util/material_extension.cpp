/*
 * Turns a blend mode into the render settings it needs, taken from one table row, and writes them
 * to the material, which also remembers the mode itself in "_Mode".
 */
#include "core/util/material_extension.h"

#include <array>

namespace quelmora {

namespace MaterialExtension {

namespace {

/// As materials number them.
enum Factor { ZERO = 0, ONE = 1, SOURCE_ALPHA = 5, ONE_MINUS_SOURCE_ALPHA = 10 };

struct Blending {
    Factor source;
    Factor destination;
    std::string_view keyword;
    int renderQueue;
};

// In the order of BlendMode, whose value is the index into this table.
constexpr std::array BLENDINGS{Blending{ONE, ZERO, "", 2000}, Blending{ONE, ZERO, "_ALPHATEST_ON", 2450},
                               Blending{SOURCE_ALPHA, ONE_MINUS_SOURCE_ALPHA, "_ALPHABLEND_ON", 3000},
                               Blending{ONE, ONE_MINUS_SOURCE_ALPHA, "_ALPHAPREMULTIPLY_ON", 3000}};

}  // namespace

BlendMode GetBlendMode(const Material& material) { return static_cast<BlendMode>(material.GetFloat("_Mode")); }

void SetBlendMode(Material& material, BlendMode mode) {
    // A mode outside the table throws here, before the material has been changed.
    const Blending& chosen = BLENDINGS.at(static_cast<std::size_t>(mode));
    material.SetFloat("_Mode", static_cast<float>(mode));
    material.SetFloat("_SrcBlend", chosen.source);
    material.SetFloat("_DstBlend", chosen.destination);
    // The blended modes leave depth alone, or they would hide what is drawn behind them later.
    material.SetFloat("_ZWrite", chosen.destination == ZERO ? 1 : 0);
    material.renderQueue = chosen.renderQueue;
    for (const Blending& each : BLENDINGS) {
        // Switches off the keywords of the other modes too; Opaque has none, so all three go off.
        if (!each.keyword.empty()) material.SetKeyword(each.keyword, &each == &chosen);
    }
}

}  // namespace MaterialExtension

}  // namespace quelmora
