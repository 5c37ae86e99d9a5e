/*
 * Covers the way from raw bytes to placed glyphs: decoding and tags, wrapping, shrinking and
 * aligning, right-to-left order, font faces, kerning and the glyph atlas. Most tests call Set,
 * which reads plain text in the BODY style and lays it out in a box, and compare the lines rebuilt
 * by LinesOf. Positions are measured from the middle of the box, and font advances and kerning are
 * fractions of the text size. Fonts are read through the device, so one must exist before a font
 * is loaded.
 */
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "engine/ui/typeset/glyph_atlas.h"
#include "engine/ui/typeset/pair_kerning.h"
#include "engine/ui/typeset/text_layout.h"
#include "platform/files.h"
#include "platform/support/log.h"
#include "play/device/scripted_device.h"

namespace quelmora {
namespace {

using Lines = std::vector<std::u32string>;

constexpr TextStyle BODY{20};

std::u32string CodesOf(const StyledText& text) {
    std::u32string codes;
    for (const StyledChar& character : text) codes += character.code;
    return codes;
}

// Rebuilds the lines from glyph positions. Glyphs sharing exactly the same pen height form a line,
// and the negated height sorts the top line first. Within a line the glyphs keep the layout's
// order, which the Hebrew tests expect to be the order seen from left to right.
Lines LinesOf(const TextLayout& layout) {
    std::map<float, std::u32string> byDepth;
    for (const PlacedGlyph& glyph : layout.glyphs) byDepth[-glyph.pen.y] += glyph.code;
    Lines lines;
    for (const auto& [depth, line] : byDepth) lines.push_back(line);
    return lines;
}

TEST(StyledText, ReplacesWhatIsNotUtf8) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"é€😀", U"é€😀"},
        {"a\x80z", U"a\uFFFDz"},          // a stray continuation
        {"\xE2\x82z", U"\uFFFDz"},        // broken off
        {"a\xF0\x9F", U"a\uFFFD"},        // cut off by the end
        {"\xC0\xAF", U"\uFFFD"},          // overlong
        {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},  // beyond Unicode
    };
    // A broken sequence gives one replacement character however many bytes it has, and a good byte
    // right after it is kept.
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(CodesOf(ReadPlainText(bytes, BODY)), expected);
}

TEST(StyledText, ObeysNestedTagsAndKeepsUnknownOnes) {
    // Each kind of tag closes on its own, even when they overlap: </b> ends the bold inside the
    // open colour, and </size> goes back to the size before it. The second </b> has nothing to
    // close and leaves no text behind.
    const StyledText text = ReadRichText("<size=30>a<b><size=24>b</size><color=#f00>c</b></size>d</color></b>e", BODY);
    ASSERT_EQ(CodesOf(text), U"abcde");
    const Color red{1, 0, 0};
    const TextStyle expected[] = {{30}, {24, true}, {30, true, red}, {20, false, red}, BODY};
    for (std::size_t i = 0; i < text.size(); ++i) EXPECT_EQ(text[i].style, expected[i]) << i;

    // Tags that are unknown, have a bad value or are never closed stay in the text as typed.
    EXPECT_EQ(CodesOf(ReadRichText("<3 <i> <size=0> <size=9x> <b", BODY)), U"<3 <i> <size=0> <size=9x> <b");
    EXPECT_EQ(CodesOf(ReadPlainText("<b>a</b>", BODY)), U"<b>a</b>");
}

class Typesetting : public testing::Test {
protected:
    TextLayout Set(std::string_view text, const TextBox& box) {
        return LayOutText(ReadPlainText(text, BODY), box, *font);
    }

    // Has to come before the font, which is loaded through this device as the next member is
    // initialised.
    ScriptedDevice device{{.hasGraphics = false}};
    std::unique_ptr<Font> font = Font::LoadPackaged();
};

TEST_F(Typesetting, WrapsAtSpacesAndLineBreaks) {
    const TextLayout layout = Set("one two three\nfour", {{90, 200}});
    EXPECT_EQ(LinesOf(layout), (Lines{U"one two", U"three", U"four"}));
    // The full size shows that the text was wrapped and not shrunk to fit.
    EXPECT_EQ(layout.glyphs.front().style.size, BODY.size);
}

TEST_F(Typesetting, AlignsEachLine) {
    // The box is 200 wide around its middle, so its left edge is at -100 and its right edge at
    // 100.
    EXPECT_NEAR(Set("slime", {{200, 50}, TextAlign::Left}).glyphs.front().pen.x, -100, 0.1);
    EXPECT_NEAR(Set("slime", {{200, 50}, TextAlign::Right}).end.x, 100, 0.1);
    const TextLayout centred = Set("slime", {{200, 50}});
    // Centred text starts as far left of the middle as it ends right of it.
    EXPECT_FLOAT_EQ(centred.glyphs.front().pen.x, -centred.end.x);
}

TEST_F(Typesetting, ShrinksJustEnoughRatherThanSplitAWordOrOverflow) {
    const TextLayout word = Set("marshmallow", {{100, 200}});
    EXPECT_EQ(LinesOf(word), Lines{U"marshmallow"});
    // Between 94 and 100: the word must shrink to fit the 100, but hardly further than it has to.
    EXPECT_NEAR(word.size.x, 97, 3);

    const TextLayout sentence = Set("a sentence that is too long for its box", {{120, 40}});
    EXPECT_LE(sentence.size.x, 120);
    EXPECT_LE(sentence.size.y, 40);
    // The last letter is still there, so the sentence was shrunk and not cut off.
    EXPECT_EQ(sentence.glyphs.back().code, U'x');

    // Without wrapping the three words must stay on one line, though the box is as narrow as the
    // one that split them above.
    EXPECT_EQ(LinesOf(Set("one two three", {.size = {90, 200}, .wraps = false})), Lines{U"one two three"});
}

TEST_F(Typesetting, CutsOffWhatCanNeverFit) {
    const TextLayout layout = Set(std::string(1'000'000, 'm'), {{100, 30}});
    // A word of a million letters can't be shrunk enough to fit, so the layout is cut and ends
    // with an ellipsis.
    EXPECT_EQ(layout.glyphs.back().code, U'…');
    EXPECT_LE(layout.size.x, 100.1);
    EXPECT_LE(layout.size.y, 30.1);
    // A box with no width and a negative height must still give a layout, of two glyphs at most.
    EXPECT_LE(Set("no room at all", {{0, -5}}).glyphs.size(), 2u);
}

TEST_F(Typesetting, OrdersHebrewAfterWrapping) {
    // Alef bet, gimel dalet: the first word stays on the first line, and each word runs from the right.
    EXPECT_EQ(LinesOf(Set("\u05D0\u05D1 \u05D2\u05D3", {{35, 200}})), (Lines{U"\u05D1\u05D0", U"\u05D3\u05D2"}));
    // The first letter is Hebrew, so the whole line runs from the right and the exclamation mark
    // ends up on the left. The digits keep their own order, and the brackets still enclose them.
    EXPECT_EQ(LinesOf(Set("\u05D0\u05D1 (12)!", {{300, 50}})), Lines{U"!(12) \u05D1\u05D0"});
    // Here the first letter is Latin, so the line runs from the left and the mark stays at the
    // right end.
    EXPECT_EQ(LinesOf(Set("To \u05D0\u05D1!", {{300, 50}})), Lines{U"To \u05D1\u05D0!"});
}

TEST_F(Typesetting, TakesMissingLettersFromTheFallback) {
    const char32_t alef = 0x05D0;
    const char32_t unassigned = 0x0378;
    // An unassigned character draws the box for missing glyphs. If alef were missing too, both
    // pictures would be the same.
    EXPECT_NE(font->Rasterise(alef, 30, 0, 0).coverage, font->Rasterise(unassigned, 30, 0, 0).coverage);
}

TEST_F(Typesetting, SetsChineseJapaneseAndKoreanInTheirOwnFace) {
    // Their characters stand a whole em apart, and Hangul a little closer, where a box would be narrow.
    const Bytes box = font->Rasterise(0x0378, 30, 0, 0).coverage;
    const std::pair<std::string_view, float> labels[] = {
        {"柠檬果冻", 1}, {"檸檬果凍", 1}, {"ふわふわ", 1}, {"レモン", 1}, {"레몬", 0.92f}};
    for (const auto& [label, advance] : labels) {
        SCOPED_TRACE(label);
        const TextLayout layout = Set(label, {{300, 50}, TextAlign::Left});
        // One glyph for each character, with nothing dropped or cut, or the spacing checked below
        // would compare the wrong neighbours.
        ASSERT_EQ(layout.glyphs.size(), ReadPlainText(label, BODY).size());
        for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
            EXPECT_NE(font->Rasterise(layout.glyphs[i].code, 30, 0, 0).coverage, box);
            // At size 20 the pens stand 20 apart, or 18.4 for Hangul.
            if (i > 0) EXPECT_NEAR(layout.glyphs[i].pen.x - layout.glyphs[i - 1].pen.x, advance * BODY.size, 1e-3);
        }
        EXPECT_NEAR(layout.size.x, advance * BODY.size * static_cast<float>(layout.glyphs.size()), 1e-3);
    }
}

TEST_F(Typesetting, WrapsBetweenIdeographsButKeepsMarksWithTheirCharacter) {
    const std::pair<std::string_view, Lines> cases[] = {
        {"柠檬果冻史莱姆", {U"柠檬果冻史", U"莱姆"}},
        {"柠檬果冻史。", {U"柠檬果冻", U"史。"}},          // no full stop to start a line
        {"柠檬果冻（史莱", {U"柠檬果冻", U"（史莱"}},      // nor an opening bracket to end one
        {"Lemon柠檬果冻", {U"Lemon柠檬", U"果冻"}},        // between a word and an ideograph
        {"柠檬果冻 slimes", {U"柠檬果冻", U"slimes"}},     // but never inside the word
        {"果冻 ミックス", {U"果冻", U"ミックス"}},         // a space on the line comes first
        {"柠檬果冻史莱 goo", {U"柠檬果冻史", U"莱 goo"}},  // and failing one, an ideograph
    };
    for (const auto& [text, lines] : cases) {
        // At size 20 this is 110 units: five ideographs take 100, and a sixth does not fit.
        const TextLayout layout = Set(text, {{5.5f * BODY.size, 200}});
        EXPECT_EQ(LinesOf(layout), lines) << text;
        // Shrinking would also make the text fit, so the size has to be checked along with the
        // lines.
        EXPECT_EQ(layout.glyphs.front().style.size, BODY.size) << text;
    }
}

TEST_F(Typesetting, BalancesLinesWhenAskedSoThatNoWordStandsAlone) {
    const float width = 10 * BODY.size;
    const std::pair<std::string_view, Lines> cases[] = {
        {"What is the slime type?", {U"What is the", U"slime type?"}},
        {"Tap the jar", {U"Tap the jar"}},
    };
    for (const auto& [text, lines] : cases) {
        // The same width is used without balancing at the end of the test, where "type?" is left
        // alone on the second line.
        const TextBox box{{width, 200}, TextAlign::Center, true, true};
        // Balancing moves words between lines but must not add a line, so "Tap the jar" stays
        // whole.
        EXPECT_EQ(LinesOf(Set(text, box)), lines) << text;
        EXPECT_EQ(Set(text, box).glyphs.front().style.size, BODY.size) << text;
    }
    EXPECT_EQ(LinesOf(Set("What is the slime type?", {{width, 200}})), (Lines{U"What is the slime", U"type?"}));
}

TEST_F(Typesetting, KeepsTheOrderOfMixedScripts) {
    EXPECT_EQ(LinesOf(Set("Lemon 柠檬 Fluff", {{300, 50}})), Lines{U"Lemon 柠檬 Fluff"});
    // Alef bet, then Chinese: the Hebrew starts at the right.
    EXPECT_EQ(LinesOf(Set("\u05D0\u05D1 柠檬", {{300, 50}})), Lines{U"柠檬 \u05D1\u05D0"});
    EXPECT_EQ(LinesOf(Set("柠檬 \u05D0\u05D1 果冻", {{300, 50}})), Lines{U"柠檬 \u05D1\u05D0 果冻"});
    // The box is 90 units wide, so the last word wraps. Lines are broken in reading order first
    // and each is then put in visual order, which keeps the Hebrew on the first line.
    EXPECT_EQ(LinesOf(Set("\u05D0\u05D1 柠檬 果冻", {{4.5f * BODY.size, 200}})),
              (Lines{U"柠檬 \u05D1\u05D0", U"果冻"}));
}

TEST(FontFaces, ReadsAFaceOnDemandOnceAndOnlyWhenACharacterNeedsIt) {
    ScriptedDevice device{{.hasGraphics = false}};
    const auto packaged = [](std::string name) {
        // The name is copied into the loader because the loader runs later, when this call has
        // long returned.
        return [name] { return Device().files->Read(Device().files->PackagedFolder() + "Fonts/" + name); };
    };
    // Counted inside the loader, so the number tells how often the second face was really read. It
    // is declared before the font, whose loader refers to it.
    int reads = 0;
    Font font({{packaged("Quicksand-Bold.ttf")},
               {[&] { return ++reads, packaged("NotoSansCJK-Bold.ttc")(); }, 2, /*isOnDemand=*/true}});
    font.Advance('a');
    font.Rasterise('a', 30, 0, 0);
    // The first face has the letter, so neither measuring nor drawing it touches the second.
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(font.Advance(U'柠'), 1);
    EXPECT_FALSE(font.Rasterise(U'檬', 30, 0, 0).coverage.empty());
    // Two different characters, one measured and one drawn, share a single read.
    EXPECT_EQ(reads, 1);
}

TEST(FontFaces, LeavesBoxesWhereAFaceOnDemandCantBeRead) {
    ScriptedDevice device{{.hasGraphics = false}};
    const auto main = [] {
        return Device().files->Read(Device().files->PackagedFolder() + "Fonts/Quicksand-Bold.ttf");
    };
    // Two ways to fail: bytes that are no font, and a read that throws. Both must give the same
    // result.
    const std::function<Bytes()> unreadable[] = {[] { return Bytes(100, 7); },
                                                 []() -> Bytes { throw FileError("No such file"); }};
    for (const auto& read : unreadable) {
        int errors = 0;
        const Subscription listener = Log::Written().Subscribe(
            [&errors](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
        Font font({{main}, {read, 0, /*isOnDemand=*/true}});
        // An unassigned character stands for the missing-glyph box, so equal advances and pictures
        // mean that the box was used.
        EXPECT_EQ(font.Advance(U'柠'), font.Advance(0x0378));
        EXPECT_EQ(font.Rasterise(U'檬', 30, 0, 0).coverage, font.Rasterise(0x0378, 30, 0, 0).coverage);
        // One error for several lookups: a failed read is not reported again for every character.
        EXPECT_EQ(errors, 1);
        // The same bad source in a face that is not on demand fails at once, when the font is
        // made.
        EXPECT_THROW(Font({{read}}), std::runtime_error);
    }
}

TEST_F(Typesetting, KernsThePairsThatTheTypefaceKerns) {
    // From a list of pairs and from classes of them; never between the main face and the fallback.
    const std::pair<std::u32string_view, float> pairs[] = {{U"To", -0.12f}, {U"oT", -0.048f}, {U"P.", -0.1f},
                                                           {U"ea", 0.004f}, {U"oo", 0},       {U"T\u05D0", 0}};
    for (const auto& [pair, kerning] : pairs) EXPECT_NEAR(font->Kerning(pair[0], pair[1]), kerning, 1e-5);

    const TextLayout kerned = Set("To", {{200, 50}, TextAlign::Left});
    EXPECT_NEAR(kerned.glyphs[1].pen.x - kerned.glyphs[0].pen.x, (font->Advance('T') - 0.12f) * BODY.size, 1e-3);
    // Both texts start at the same left edge, so their ends differ by the width of the space and
    // by the kerning, which the space between the letters switches off.
    EXPECT_NEAR(kerned.end.x - Set("T o", {{200, 50}, TextAlign::Left}).end.x,
                -(0.12f + font->Advance(' ')) * BODY.size, 1e-3);
}

// Under the sanitizers, a read outside the table fails it.
TEST_F(Typesetting, ReadsADamagedKerningTableSafely) {
    const Bytes file = Device().files->Read(Device().files->PackagedFolder() + "Fonts/Quicksand-Bold.ttf");
    // Font files store their numbers with the highest byte first.
    const auto number = [&file](std::size_t at) -> std::size_t {
        return file[at] << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3];
    };
    Bytes table;
    // The table records start at byte 12, 16 bytes apiece, and their count is in bytes 4 and 5. A
    // record holds its tag first, the table's offset at 8 and its length at 12.
    for (std::size_t record = 12; record < 12 + 16 * std::size_t(file[4] << 8 | file[5]); record += 16) {
        const auto start = file.begin() + static_cast<std::ptrdiff_t>(number(record + 8));
        if (number(record) == 0x47504F53) table.assign(start, start + static_cast<std::ptrdiff_t>(number(record + 12)));
    }
    // Glyph numbers, not characters. This also stops the test if no table was found, as the
    // remainder below would then divide by zero.
    ASSERT_EQ(PairKerning(table).Between(190, 370), -120);  // T and o
    EXPECT_EQ(PairKerning(Bytes{}).Between(190, 370), 0);

    // A fixed seed makes every run damage the table in the same way.
    std::minstd_rand random(7);
    for (int damage = 0; damage < 40; ++damage) {
        // Each round cuts the table at a random length and then alters up to as many bytes as the
        // round's number, so round 0 is only cut. The length may be 0, which the inner loop checks
        // before it picks a byte.
        Bytes damaged(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(random() % table.size()));
        for (int i = 0; i < damage && !damaged.empty(); ++i) damaged[random() % damaged.size()] ^= random();
        const PairKerning kerning(std::move(damaged));
        // Steps of 7 and 5 try 58 by 80 pairs in each round. The values don't matter here, so the
        // results are ignored.
        for (std::uint16_t left = 0; left < 400; left += 7) {
            for (std::uint16_t right = 0; right < 400; right += 5) kerning.Between(left, right);
        }
    }
}

TEST_F(Typesetting, AtlasPacksAGlyphOnceAndSaysWhenItIsFull) {
    GlyphAtlas atlas(*font);
    atlas.Find('a', 30, 0, 0);
    atlas.Find('a', 30.01f, 0, 0);
    // Sizes 30 and 30.01 are close enough to share one entry, so there is a single bitmap to
    // upload.
    EXPECT_EQ(atlas.TakeUploads().size(), 1u);

    for (int size = 100; !atlas.HasOverflowed(); ++size) atlas.Find('W', static_cast<float>(size), 0, 0);
    for (const auto& [place, bitmap] : atlas.TakeUploads()) {
        // Even after an overflow, no bitmap may reach past the edge of the atlas, to the right or
        // at the top.
        EXPECT_LE(std::max(place.x + bitmap.size.x, place.y + bitmap.size.y), GlyphAtlas::SIDE);
    }
    atlas.Clear();
    // Once cleared, the atlas must take large glyphs again: a W at size 200 is wider than 100
    // pixels.
    EXPECT_GT(atlas.Find('W', 200, 0, 0).pixels.Size().x, 100);
}

}  // namespace
}  // namespace quelmora
