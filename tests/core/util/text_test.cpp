/*
 * Feeds the text, encoding and colour helpers well-formed and broken input and compares the
 * results with values worked out by hand. Lists of numbers drop what they can't read, while base64
 * and colour text throw FormatException.
 */
#include <gmock/gmock.h>

#include "core/record/serializable_color.h"
#include "core/record/slime_recipe_data.h"
#include "core/util/colors.h"
#include "core/util/encoding.h"

namespace quelmora {
namespace {

using namespace GameUtils;
using testing::ElementsAre;

TEST(Text, IntegersAreParsedStrictly) {
    // Blanks around a number and one plus sign are accepted. The rest is left out without an
    // error, including 2147483648, one more than an int holds.
    EXPECT_THAT(SplitToInts("1,x, -3 ,+4,+-5,6.0,2147483648,,7 7"), ElementsAre(1, -3, 4));
}

TEST(Text, Utf8IsCheckedAndMended) {
    EXPECT_TRUE(IsValidUtf8("aé★😀"));
    // In turn: a lone continuation byte, an overlong slash, a cut star, a surrogate, a value above
    // U+10FFFF and a byte UTF-8 never uses.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE2\x98", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(bad));
    }
    EXPECT_EQ(ToValidUtf8("é\xFF!"), "é\uFFFD!");
    // The star takes bytes 2 to 4, so a limit of 3 falls inside it and the cut moves back to the
    // letter.
    EXPECT_EQ(ShortenUtf8("a★b", 3), "a");
    EXPECT_TRUE(IsAlphaNum("aЖ7"));
    EXPECT_FALSE(IsAlphaNum("a★"));
}

TEST(Encoding, Base64) {
    const std::pair<Bytes, const char*> cases[] = {
        {{}, ""}, {{0, 0, 0}, "AAAA"}, {{0xFB, 0xFF}, "-_8"}, {{0xFF}, "_w"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64UriSafeEncode(bytes), text);
        EXPECT_EQ(Base64UriSafeDecode(text), bytes);
    }
    for (const char* bad : {"AAAAA", "A=AA", "A===", "====", "AA*A"})
        EXPECT_THROW(Base64UriSafeDecode(bad), FormatException) << bad;
    // The plain decoder insists on padding, which the URL-safe one above does without.
    EXPECT_THROW(Base64Decode("QQ"), FormatException);
}

TEST(Encoding, QueryParameters) {
    EXPECT_TRUE(GetUriQueryParams("https://host/a=1").empty());
    EXPECT_EQ(GetUriQueryParams("x?a=1&b&a=x%2By&c=1=2&d=%zz%4&e=?#f"),
              (QueryParams{{"a", "x y"}, {"b", ""}, {"c", "1"}, {"d", "%zz%4"}, {"e", "?#f"}}));
    EXPECT_EQ(GetUriQueryParams("?k=" + EscapeDataString("é &=%/"))["k"], "é &=%/");
}

TEST(Colors, HexadecimalText) {
    const SlimeRecipeData recipe{.decoColorsReal = {{"", "#FF000080,00ff00"}}};
    // Index 1 picks the second entry. The # and the alpha are optional, and a missing alpha means
    // 1.
    EXPECT_THAT(recipe.DecoColorsList(1), ElementsAre(Color{1, 0, 0, 128 / 255.0f}, Color{0, 1, 0, 1}));
    EXPECT_THROW(HexToColor("red"), FormatException);
    // Parts are clamped to 0..1 and rounded: 0.5 * 255 = 127.5 becomes 128, or 80.
    EXPECT_EQ(ToHexString(Color{2, -1, 0.5f, 1 / 255.0f}), "FF008001");
    EXPECT_EQ(ToString(Color{0.1f, 1, -0.5f, 1 / 3.0f}), "Color(0.1, 1, -0.5, 0.33333334)");
}

TEST(Colors, HueGoesOnceRoundTheWheel) {
    const std::pair<Color, float> cases[] = {
        {{1, 0, 0, 1}, 0},        {{1, 1, 0, 0}, 1 / 6.0f},      {{0, 0.5f, 0, 1}, 1 / 3.0f}, {{0, 1, 1, 1}, 0.5f},
        {{0, 0, 1, 1}, 2 / 3.0f}, {{1, 0, 0.5f, 1}, 11 / 12.0f}, {{0.4f, 0.4f, 0.4f, 1}, 0}};
    for (const auto& [color, hue] : cases) EXPECT_NEAR(GetColorHue(color), hue, 1e-6) << ToString(color);
}

}  // namespace
}  // namespace quelmora
