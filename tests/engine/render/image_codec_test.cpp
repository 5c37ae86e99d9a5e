/*
 * Round-trips small pictures through the PNG and JPEG code, then feeds it rotated, oversized,
 * truncated and damaged files, and checks the mipmap chain. Row 0 of Pixels is the bottom row, so
 * many checks sample a known corner to prove the picture is the right way up. PNG results are
 * compared exactly, while JPEG is lossy and is checked against thresholds. A file that can't be
 * decoded must end in an ImageError and no other exception.
 */
#include <gtest/gtest.h>

#include "engine/render/image_codec.h"
#include "engine/render/mipmaps.h"

namespace quelmora {
namespace {

constexpr Color32 RED{255, 0, 0, 255};

/// Red at the bottom, half-transparent blue above.
Pixels TwoBands() {
    Pixels pixels(48, 32, {0, 0, 255, 128});
    // Rows lie one after another from the bottom, so the first 768 texels are rows 0 to 15.
    std::fill_n(pixels.data.begin(), 48 * 16, RED);
    return pixels;
}

TEST(ImageCodec, PngKeepsEveryTexel) {
    EXPECT_EQ(DecodeImage(EncodePng(TwoBands())), TwoBands());
    // Dropping alpha makes the texel opaque but leaves its blue at 255, not scaled by the old
    // alpha of 128.
    EXPECT_EQ(DecodeImage(EncodePng(TwoBands(), Alpha::Drop)).At(0, 31), (Color32{0, 0, 255, 255}));

    Pixels noise(3, 2);  // too small to shrink, so it is stored as it is
    // Strong colours under an alpha of 1 or 9 would not survive a trip through premultiplied
    // alpha, so equality shows that they are stored straight.
    noise.data = {{1, 2, 3, 4}, {90, 8, 7, 255}, {}, {200, 31, 77, 9}, {5, 250, 66, 128}, {13, 0, 99, 1}};
    EXPECT_EQ(DecodeImage(EncodePng(noise, Alpha::Keep, Packing::Quick)), noise);
}

TEST(ImageCodec, JpegKeepsSizeAndWayUp) {
    const Bytes file = EncodeJpeg(TwoBands());
    EXPECT_EQ(ReadImageSize(file), glm::ivec2(48, 32));
    // Rows 2 and 29 are well away from the seam at row 16, where compression mixes the bands.
    EXPECT_GT(DecodeImage(file).At(5, 2).r, 240);
    EXPECT_GT(DecodeImage(file).At(5, 29).b, 240);
}

/// The file with an Exif block, in either byte order, that says how the camera was held.
Bytes WithOrientation(Bytes jpeg, int orientation, bool isBigEndian) {
    const auto pair = [isBigEndian](int value) {
        const auto high = static_cast<std::uint8_t>(value >> 8);
        const auto low = static_cast<std::uint8_t>(value);
        return isBigEndian ? Bytes{high, low} : Bytes{low, high};
    };
    // Writes a 32-bit number whose upper half is zero, so it holds values below 65536. The zero
    // pair goes first in big-endian order and last in little-endian: 8 becomes 0 0 0 8 or 8 0 0 0.
    const auto quad = [&](int value) {
        Bytes bytes = pair(isBigEndian ? 0 : value);
        const Bytes other = pair(isBigEndian ? value : 0);
        bytes.insert(bytes.end(), other.begin(), other.end());
        return bytes;
    };
    Bytes block{'E', 'x', 'i', 'f', 0, 0};
    for (const Bytes& part : {isBigEndian ? Bytes{'M', 'M'} : Bytes{'I', 'I'}, pair(42), quad(8), pair(1), pair(0x0112),
                              pair(3), quad(1), pair(orientation), pair(0), quad(0)}) {
        block.insert(block.end(), part.begin(), part.end());
    }
    // The length counts its own two bytes but not the marker before it: a block of 32 bytes gives
    // 34, and it is stored high byte first whatever the order inside the block.
    const auto length = static_cast<int>(block.size() + 2);
    const Bytes header{0xFF, 0xE1, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
    block.insert(block.begin(), header.begin(), header.end());
    // The block goes right after the two-byte marker that opens a JPEG file, ahead of the other
    // segments.
    jpeg.insert(jpeg.begin() + 2, block.begin(), block.end());
    return jpeg;
}

TEST(ImageCodec, JpegTurnsUprightAsTheCameraWasHeld) {
    // White, with a red quarter in the bottom left corner.
    Pixels picture(48, 32, {255, 255, 255, 255});
    for (int y = 0; y < 16; ++y) std::fill_n(&picture.At(0, y), 24, RED);

    struct Case {
        int orientation;
        bool isOnItsSide;
        bool isRedLeft;
        bool isRedAtTheBottom;
    };
    // Orientations 5 to 8 swap width and height, so 48 by 32 comes out as 32 by 48. The value 9 is
    // out of range and must act like 1.
    constexpr Case CASES[] = {{1, false, true, true},  {2, false, false, true}, {3, false, false, false},
                              {4, false, true, false}, {5, true, false, false}, {6, true, true, false},
                              {7, true, true, true},   {8, true, false, true},  {9, false, true, true}};
    for (const bool isBigEndian : {false, true}) {
        for (const Case& test : CASES) {
            const Bytes file = WithOrientation(EncodeJpeg(picture), test.orientation, isBigEndian);
            const Pixels upright = DecodeImage(file);
            const glm::ivec2 size = test.isOnItsSide ? glm::ivec2(32, 48) : glm::ivec2(48, 32);
            EXPECT_EQ(ReadImageSize(file), size) << test.orientation;
            ASSERT_EQ(glm::ivec2(upright.width, upright.height), size) << test.orientation;
            // Samples three texels in from the corner where red should land. For orientation 2
            // that is x 44, y 3.
            const Color32 corner = upright.At(test.isRedLeft ? 3 : size.x - 4, test.isRedAtTheBottom ? 3 : size.y - 4);
            EXPECT_TRUE(corner.r > 200 && corner.g < 80) << test.orientation;
        }
    }
}

TEST(ImageCodec, RefusesOversizedAndTruncatedFiles) {
    for (const Bytes& file : {EncodePng(TwoBands()), EncodeJpeg(TwoBands())}) {
        // One less than the width of 48, so the longer side alone is enough to have the picture
        // refused.
        EXPECT_THROW(DecodeImage(file, 47), ImageError);
        // The last twenty lengths are not tried, as a file cut that late may still hold the whole
        // picture.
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
                // The limit stops a damaged header from asking for a huge picture. A width of 48
                // with its low byte flipped is 207 and still allowed, but a flipped higher byte
                // goes far past 256.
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
    // Sides halve, rounding down but never below 1: 13x6, 6x3, 3x1, 1x1.
    ASSERT_EQ(levels.size(), 4u);
    for (const Pixels& level : levels) {
        for (const Color32 texel : level.data) EXPECT_EQ(texel.r, 255);
    }
    // The texel beside the dot takes on its red but must stay fully transparent, or the shape
    // would grow.
    EXPECT_EQ(levels[0].At(3, 2).a, 0);
}

}  // namespace
}  // namespace quelmora
