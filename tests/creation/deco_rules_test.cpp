/*
 * Checks the tint rule for a set of materials and the speed rule for a slime carrying a
 * decoration, with tables of inputs and hand-worked results.
 */
#include <gtest/gtest.h>

#include "creation/stirs/deco_rules.h"

namespace quelmora {
namespace {

TEST(DecoRules, AutoColorTurnsEveryHueAlikeAndFollowsTheTint) {
    // The shift that brings the first hue, 0.9, to the tint's is given to both and wraps at 1:
    // tint 0.1 adds 0.2, so 0.2 becomes 0.4. Saturation and value move by twice the tint's
    // distance from 0.5 and stop at 1: value 0.8 + 2 * 0.05 = 0.9.
    const struct {
        Hsv tint, first, second;
    } cases[] = {
        {{0.1f, 0.5f, 0.5f}, {0.1f, 0.6f, 0.8f}, {0.4f, 0.6f, 0.8f}},
        {{0.8f, 0.9f, 0.55f}, {0.8f, 1, 0.9f}, {0.1f, 1, 0.9f}},
        {{0.5f, 0.3f, 0.25f}, {0.5f, 0.2f, 0.3f}, {0.8f, 0.2f, 0.3f}},
    };
    for (const auto& [tint, first, second] : cases) {
        const MaterialPtr materials[] = {std::make_shared<Material>(), std::make_shared<Material>()};
        materials[0]->SetColor(ToColor(Hsv{0.9f, 0.6f, 0.8f}).WithAlpha(0.5f));
        materials[1]->SetColor(ToColor(Hsv{0.2f, 0.6f, 0.8f}).WithAlpha(0.5f));
        ApplyAutoColor(materials, ToColor(tint));

        for (const auto& [material, expected] : {std::pair{materials[0], first}, {materials[1], second}}) {
            const Hsv actual = ToHsv(material->GetColor());
            EXPECT_NEAR(actual.h, expected.h, 1e-3);
            EXPECT_NEAR(actual.s, expected.s, 1e-3);
            EXPECT_NEAR(actual.v, expected.v, 1e-3);
            EXPECT_EQ(material->GetColor().a, 0.5f);
        }
    }
}

TEST(DecoRules, ADecorationOnlySlowsASlimeAndOnlySoFar) {
    // The decoration's speed is clamped to 0..1 and then weighs 0.4 of the result: 0.6 + 0.4 * 0.2
    // = 0.68.
    const std::pair<float, float> cases[] = {{0.2f, 0.68f}, {0, 0.6f}, {-5, 0.6f}, {3, 1}};
    for (const auto& [decoSpeed, expected] : cases) EXPECT_FLOAT_EQ(PhysicsSpeedWithChild(1, decoSpeed), expected);
}

}  // namespace
}  // namespace quelmora
