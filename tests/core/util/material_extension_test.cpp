/*
 * Switches a material from one blend mode to another and checks that its factors, depth writing,
 * keywords and render queue all belong to the new mode. The case table holds the expected values,
 * and an earlier mode is set first so that leftovers show.
 */
#include <gtest/gtest.h>

#include "core/util/material_extension.h"

namespace quelmora {
namespace {

using MaterialExtension::BlendMode;

TEST(MaterialExtension, EachBlendModeSetsItsFactorsDepthKeywordAndQueue) {
    struct Case {
        BlendMode mode;
        float source, destination, writesDepth;
        const char* keyword;
        int renderQueue;
    };
    constexpr const char* KEYWORDS[] = {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"};
    for (const auto& [mode, source, destination, writesDepth, keyword, renderQueue] :
         {Case{BlendMode::Opaque, 1, 0, 1, "", 2000}, Case{BlendMode::Cutout, 1, 0, 1, "_ALPHATEST_ON", 2450},
          Case{BlendMode::Fade, 5, 10, 0, "_ALPHABLEND_ON", 3000},
          Case{BlendMode::Transparent, 1, 10, 0, "_ALPHAPREMULTIPLY_ON", 3000}}) {
        // At least one of these differs from the mode under test, so its keyword or depth setting
        // would be found if it weren't cleared.
        for (const BlendMode before : {BlendMode::Cutout, BlendMode::Transparent}) {
            Material material;
            MaterialExtension::SetBlendMode(material, before);
            MaterialExtension::SetBlendMode(material, mode);
            EXPECT_EQ(MaterialExtension::GetBlendMode(material), mode);
            EXPECT_EQ(material.GetFloat("_SrcBlend"), source);
            EXPECT_EQ(material.GetFloat("_DstBlend"), destination);
            EXPECT_EQ(material.GetFloat("_ZWrite"), writesDepth);
            EXPECT_EQ(material.renderQueue, renderQueue);
            for (const std::string_view each : KEYWORDS) {
                // Opaque has an empty keyword, which equals none of the three, so all must be off.
                EXPECT_EQ(material.HasKeyword(each), each == keyword) << each << " after " << static_cast<int>(before);
            }
        }
    }
}

}  // namespace
}  // namespace quelmora
