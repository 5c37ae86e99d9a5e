#include <gtest/gtest.h>

#include "engine/render/image_codec.h"
#include "engine/render/mipmaps.h"

namespace quelmora {
namespace {

constexpr Color32 RED{255, 0, 0, 255};

/// Red at the bottom, half-transparent blue above.
Pixels TwoBands() {
    Pixels pixels(48, 32, {0, 0, 255, 128});
    std::fill_n(pixels.data.begin(), 48 * 16, RED);
    return pixels;
}

TEST(ImageCodec, PngKeepsEveryTexel) {
    EXPECT_EQ(DecodeImage(EncodePng(TwoBands())), TwoBands());
    EXPECT_EQ(DecodeImage(EncodePng(TwoBands(), Alpha::Drop)).At(0, 31), (Color32{0, 0, 255, 255}));

    Pixels noise(3, 2);  // too small to shrink, so it is stored as it is
    noise.data = {{1, 2, 3, 4}, {90, 8, 7, 255}, {}, {200, 31, 77, 9}, {5, 250, 66, 128}, {13, 0, 99, 1}};
    EXPECT_EQ(DecodeImage(EncodePng(noise, Alpha::Keep, Packing::Quick)), noise);
}

TEST(ImageCodec, JpegKeepsSizeAndWayUp) {
    const Bytes file = EncodeJpeg(TwoBands());
    EXPECT_EQ(ReadImageSize(file), glm::ivec2(48, 32));
    EXPECT_GT(DecodeImage(file).At(5, 2).r, 240);
    EXPECT_GT(DecodeImage(file).At(5, 29).b, 240);
}

TEST(ImageCodec, RefusesOversizedAndTruncatedFiles) {
    for (const Bytes& file : {EncodePng(TwoBands()), EncodeJpeg(TwoBands())}) {
        EXPECT_THROW(DecodeImage(file, 47), ImageError);
        for (std::size_t size = 0; size < file.size() - 20; ++size) {
            EXPECT_THROW(DecodeImage(ByteView(file).first(size)), ImageError) << size;
        }
    }
    EXPECT_FALSE(ReadImageSize(AsBytes("GIF89a and so on")));
}

TEST(ImageCodec, AnyDamagedByteGivesAWholePictureOrAnImageError) {
    for (const Bytes& file : {EncodePng(TwoBands()), EncodeJpeg(TwoBands())}) {
        for (std::size_t i = 0; i < file.size(); ++i) {
            Bytes damaged = file;
            damaged[i] ^= 0xFF;
            try {
                const Pixels pixels = DecodeImage(damaged, 256);
                EXPECT_EQ(glm::ivec2(pixels.width, pixels.height), ReadImageSize(damaged));
            } catch (const ImageError&) {
                continue;
            }
        }
    }
}

TEST(Mipmaps, TransparentTexelsTakeTheColourOfTheShape) {
    Pixels dot(13, 6);
    dot.At(2, 2) = RED;
    const std::vector<Pixels> levels = BuildMipmaps(dot);
    ASSERT_EQ(levels.size(), 4u);
    for (const Pixels& level : levels) {
        for (const Color32 texel : level.data) EXPECT_EQ(texel.r, 255);
    }
    EXPECT_EQ(levels[0].At(3, 2).a, 0);
}

}  // namespace
}  // namespace quelmora
