/*
 * Tints a 2 by 2 picture and compares the resulting pixels with exact colours, then checks that
 * pictures of unsuitable size are turned down. A colour goes through TintOffsets, and TextureTint,
 * built from the source pixels, writes the shifted result into a separate buffer.
 */
#include <gmock/gmock.h>

#include "slime/look/texture_tint.h"

namespace quelmora {
namespace {

/// Reds on both sides of the point where hues wrap round.
Pixels Reds() {
    Pixels pixels(2, 2);
    // Hues of about 17 and 343 degrees would average out near 180 if taken plainly. The alphas 10
    // and 0 come out as 255 in the results below.
    pixels.data = {{200, 100, 60, 255}, {200, 60, 100, 10}, {90, 30, 30, 255}, {128, 128, 128, 0}};
    return pixels;
}

Pixels Tinted(Color color) {
    Pixels pixels(2, 2);
    const Hsv offsets = TintOffsets(color);
    TextureTint(Reds()).ChangeArrayHueSaturation(pixels, offsets.h, offsets.s, offsets.v);
    return pixels;
}

TEST(TextureTint, TurnsHuesAndOffsetsTheRest) {
    using testing::ElementsAre;
    EXPECT_THAT(Tinted(ConvertSlimeTextureHSVToColor(0, 0, 0)).data,
                ElementsAre(Color32{200, 100, 60, 255}, Color32{200, 60, 100, 255}, Color32{90, 30, 30, 255},
                            Color32{128, 128, 128, 255}));
    EXPECT_THAT(Tinted(ConvertSlimeTextureHSVToColor(2.0f / 3, 0, 0)).data,
                ElementsAre(Color32{100, 60, 200, 255}, Color32{60, 100, 200, 255}, Color32{30, 30, 90, 255},
                            Color32{128, 128, 128, 255}));
    EXPECT_THAT(Tinted(WHITE).data, testing::Each(Color32{255, 255, 255, 255}));
    // Grey has no hue of its own, yet the added saturation makes it pure green.
    EXPECT_THAT(Tinted({0, 1, 0}).data.back(), (Color32{0, 255, 0, 255}));
}

TEST(TextureTint, RefusesWhatIsNotSquareOrNotTheLoadedSize) {
    Pixels tall(100, 200, {1, 2, 3, 4});
    const Pixels untouched = tall;
    EXPECT_THAT([&] { TextureTint(tall).ChangeArrayHueSaturation(tall, 0, 0, 0); },
                testing::ThrowsMessage<std::runtime_error>("Invalid texture size: 20000"));
    // Here the source is square, but the destination has another size.
    EXPECT_THROW(TextureTint(Reds()).ChangeArrayHueSaturation(tall, 0, 0, 0), std::invalid_argument);
    EXPECT_EQ(tall, untouched);
}

}  // namespace
}  // namespace quelmora
