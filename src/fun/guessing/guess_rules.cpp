/*
 * Holds the arithmetic of a guessing round, which keeps nothing between calls: the choice of a
 * wrong colour, the look of a dab at a given stirring time, and the path of the closing spiral.
 */
#include "fun/guessing/guess_rules.h"

#include <cmath>
#include <numbers>

#include "fun/dab.h"

namespace quelmora {

int WrongOption(int count, int correct, int draw) {
    if (correct == count - 1) return draw + 1;
    if (correct == 0) return draw + 2;
    // With 10 colours and 4 correct, draws 0 to 2 stand and 3 to 6 become 6 to 9, which skips 3, 4
    // and 5.
    return draw >= correct - 1 ? draw + 3 : draw;
}

void Reveal::Dab(Pixels& picture, const Pixels& hidden, glm::ivec2 center, float stirTime, Brush brush) {
    constexpr int RADIUS = 25;
    constexpr float SQR_FADE_RADIUS = 225;
    constexpr float FINGER_RIM_STRENGTH = 0.6f;
    constexpr float COLOR_STEEPNESS = 6;  // the colour comes in the last sixth of the fade
    if (stirTime <= INIT_DURATION) return;

    const float fade = Clamp01((stirTime - INIT_DURATION) / FADE_DURATION);
    // Stays 0 until fade passes 5/6, at about 13.3 seconds; until then the dab is plain white.
    const float revealed = std::max(0.0f, 1 - COLOR_STEEPNESS * (1 - fade));
    const float rimStrength = brush == Brush::Spiral ? 1 : FINGER_RIM_STRENGTH;
    ForEachTexelOfDab(picture, center, RADIUS, [&](int x, int y, float depth) {
        Color32& texel = picture.At(x, y);
        const Color paint = WHITE * (1 - revealed) + ToColor(hidden.At(x, y)) * revealed;
        // Full closer than 20 texels to the centre, since 625 - 400 = 225; from there a finger's
        // dab starts at 0.6 and fades to 0 at the rim.
        const float weight = depth > SQR_FADE_RADIUS ? 1 : rimStrength * depth / SQR_FADE_RADIUS;
        texel = Mixed(texel, paint.WithAlpha(ToColor(texel).a), weight);
    });
}

Vec2 Reveal::SpiralPoint(int frame, Vec2 screenSize) {
    constexpr float TURNS = 8;
    // Falls from 144/145 to 0, so frame 144 lands on the middle of the screen.
    const float left = static_cast<float>(MAX_SPIRAL_FRAMES - 1 - frame) / MAX_SPIRAL_FRAMES;
    const float radius = std::pow(left, 0.7f) * screenSize.x / 2;
    const float angle = 2 * std::numbers::pi_v<float> * TURNS * std::pow(left, 0.3f);
    return screenSize / 2.0f + radius * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace quelmora
