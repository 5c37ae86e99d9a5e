/*
 * Lays styled text out in a box: breaks it into lines, shrinks it until it fits and turns the
 * lines into positioned glyphs. Typesetter measures at the original font size and divides the box
 * by the scale instead, so a smaller scale only means wrapping again in a larger room. Set keeps
 * the order: wrap and shrink, cut off what is still too much, then place. The lines are views into
 * the text, or into cutLine for a line with an ellipsis, so neither may change before Place has
 * read them.
 */
#include "engine/ui/typeset/text_layout.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/ui/typeset/bidi.h"
#include "engine/ui/typeset/font.h"

namespace quelmora {

namespace {

// As fractions of the font size.
constexpr float LINE_HEIGHT = 1.22f;
constexpr float BASELINE_DEPTH = 0.85f;  // puts capitals in the middle of a line
constexpr float BOLD_SPACING = 0.02f;

constexpr float SHRINK_STEP = 0.95f;
// Steps of 0.95 give about 0.358 after twenty, and one more would fall below this, so that is the
// smallest scale reached.
constexpr float SMALLEST_SCALE = 0.35f;
constexpr float SPLITS_WORDS_BELOW = 0.55f;
constexpr float ROUNDING_SLACK = 0.01f;
constexpr char32_t ELLIPSIS = 0x2026;

using Run = std::span<const StyledChar>;

struct Line {
    Run characters;
    float fontSize;  ///< the largest in it
    bool isRightToLeft;
    bool endsInsideWord = false;
};

bool IsSpace(const StyledChar& character) { return character.code == ' '; }

bool IsWithin(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

/// Chinese, Japanese and Korean are written without spaces between words, so a line may end after any of their
/// characters, and before one.
bool IsIdeographic(char32_t code) {
    return IsWithin(code, 0x2E80, 0x2FFF) || IsWithin(code, 0x3000, 0x33FF) || IsWithin(code, 0x3400, 0x4DBF) ||
           IsWithin(code, 0x4E00, 0x9FFF) || IsWithin(code, 0xA960, 0xA97F) || IsWithin(code, 0xAC00, 0xD7AF) ||
           IsWithin(code, 0xF900, 0xFAFF) || IsWithin(code, 0xFF00, 0xFF60) || IsWithin(code, 0x20000, 0x3FFFF);
}

/// Closing marks, and the small kana and marks that lean on the character before them.
bool NeverStartsALine(char32_t code) {
    constexpr std::u32string_view MARKS =
        U"!),.:;?]}\u2026\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B\u301C"
        U"\u301E\u301F\u303B\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
        U"\u309D\u309E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB"
        U"\u30FC\u30FD\u30FE\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60";
    return MARKS.find(code) != std::u32string_view::npos || IsWithin(code, 0x31F0, 0x31FF);
}

bool NeverEndsALine(char32_t code) {
    constexpr std::u32string_view MARKS =
        U"([{\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D"
        U"\uFF08\uFF3B\uFF5B\uFF5F";
    return MARKS.find(code) != std::u32string_view::npos;
}

/// Between two characters of which one is ideographic.
bool MayBreakBetween(std::span<const StyledChar> text, std::size_t index) {
    if (index == 0 || IsSpace(text[index]) || IsSpace(text[index - 1])) return false;
    const char32_t before = text[index - 1].code;
    const char32_t after = text[index].code;
    return (IsIdeographic(before) || IsIdeographic(after)) && !NeverEndsALine(before) && !NeverStartsALine(after);
}

/// The length of the line that ends at or before `fitting`: at the last space, or failing one between ideographs,
/// so that a name of mixed scripts keeps its words whole. 0 when the line can end nowhere.
std::size_t LineEnd(std::span<const StyledChar> rest, std::size_t fitting) {
    // Needs `fitting` below the size of `rest`, because the character just past the fitting ones
    // is looked at too: in "ab cd" with two fitting, the space at 2 ends the line after "ab".
    // Stopping above 0 keeps a leading space from giving an empty line.
    for (std::size_t end = fitting; end > 0; --end) {
        if (IsSpace(rest[end])) return end;
    }
    for (std::size_t end = fitting; end > 0; --end) {
        if (MayBreakBetween(rest, end)) return end;
    }
    return 0;
}

/// Control characters, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
    return code < ' ' || IsWithin(code, 0x7F, 0x9F) || IsWithin(code, 0x200B, 0x200F) ||
           IsWithin(code, 0x202A, 0x202E) || IsWithin(code, 0x2060, 0x2069) || IsWithin(code, 0xFE00, 0xFE0F) ||
           code == 0xFEFF;
}

float HeightOf(std::span<const Line> lines) {
    float height = 0;
    for (const Line& line : lines) height += line.fontSize * LINE_HEIGHT;
    // The last line counts without the gap beneath it, so two lines of size 100 are 122 + 100 =
    // 222 high.
    return lines.empty() ? 0 : height - lines.back().fontSize * (LINE_HEIGHT - 1);
}

/// Measures at the text's own size: shrinking the text is the same as growing the box.
class Typesetter {
public:
    Typesetter(const StyledText& text, const TextBox& box, Font& font) : text(text), box(box), font(font) {}

    TextLayout Set() {
        Wrap();
        while (!Fits() && scale * SHRINK_STEP >= SMALLEST_SCALE) {
            scale *= SHRINK_STEP;
            Wrap();
        }
        CutOffOverflow();
        return Place();
    }

private:
    // At scale 0.5 a box 100 wide has room for about 200 units of unshrunk text. The slack keeps
    // rounding errors from rejecting text that fills the box exactly.
    Vec2 Room() const { return (box.size + ROUNDING_SLACK) / scale; }

    float WidthOf(const StyledChar& character) const {
        if (IsInvisible(character.code)) return 0;
        return (font.Advance(character.code) + (character.style.isBold ? BOLD_SPACING : 0)) * character.style.size;
    }

    // The first character of a run has no neighbour here, so a width holds only for the very run
    // it was measured on.
    float KerningBefore(Run run, std::size_t index) const {
        return index > 0 ? font.Kerning(run[index - 1].code, run[index].code) * run[index].style.size : 0;
    }

    float WidthOf(Run run) const {
        float width = 0;
        for (std::size_t index = 0; index < run.size(); ++index)
            width += KerningBefore(run, index) + WidthOf(run[index]);
        return width;
    }

    /// At least one, so that wrapping always gets on.
    std::size_t CountThatFit(Run run, float width) const {
        for (std::size_t count = 0; count < run.size(); ++count) {
            width -= KerningBefore(run, count) + WidthOf(run[count]);
            // With a width of 25 and characters of 10, the third brings it to -5 and the answer is
            // 2.
            if (width < 0 && count > 0) return count;
        }
        return run.size();
    }

    // Starts afresh at each scale. A newline belongs to no line; an empty paragraph takes its
    // height from the newline's own size, and a newline at the very end adds no further line.
    void Wrap() {
        lines.clear();
        for (auto start = text.begin(); start != text.end();) {
            const auto end = std::ranges::find(start, text.end(), U'\n', &StyledChar::code);
            WrapParagraph({start, end}, start->style.size);
            start = end == text.end() ? end : end + 1;
        }
    }

    void WrapParagraph(Run paragraph, float sizeIfEmpty) {
        if (paragraph.empty()) {
            lines.push_back({paragraph, sizeIfEmpty, IsRightToLeft(paragraph)});
            return;
        }
        std::vector<Line> broken = BreakLines(paragraph, Room().x);
        if (box.balancesLines && box.wraps && broken.size() > 1) Balance(paragraph, broken);
        lines.insert(lines.end(), broken.begin(), broken.end());
    }

    std::vector<Line> BreakLines(Run rest, float width) const {
        const bool isRightToLeft = IsRightToLeft(rest);
        std::vector<Line> broken;
        while (!rest.empty()) {
            const std::size_t fitting = CountThatFit(rest, width);
            // Without wrapping, the paragraph is still cut where the room ends, but the piece is
            // marked as split, which makes Fits refuse it and Set go on shrinking.
            std::size_t length = box.wraps && fitting < rest.size() ? LineEnd(rest, fitting) : fitting;
            const bool splitsWord = length == 0 || (!box.wraps && length < rest.size());
            // Where LineEnd found no place, the word is cut at the edge of the room. At least one
            // character fits, so `rest` gets shorter each time.
            if (splitsWord) length = fitting;

            const Run run = rest.first(length);
            const auto largest = std::ranges::max_element(run, {}, [](const auto& each) { return each.style.size; });
            broken.push_back({run, largest->style.size, isRightToLeft, splitsWord});
            rest = {std::find_if_not(rest.begin() + std::ssize(run), rest.end(), IsSpace), rest.end()};
        }
        return broken;
    }

    /// Breaks the paragraph again at the narrowest width that takes no more lines and splits no more words.
    void Balance(Run paragraph, std::vector<Line>& broken) const {
        constexpr int STEPS = 12;
        const auto splits = [](const std::vector<Line>& each) {
            return std::ranges::count_if(each, &Line::endsInsideWord);
        };
        float narrow = WidthOf(paragraph) / static_cast<float>(broken.size()) - 1;
        float wide = Room().x;
        // Bisects between a width taken as too narrow and one known to do; `broken` is always the
        // result for `wide`. Twelve halvings bring a span of 400 down to about 0.1.
        for (int step = 0; step < STEPS; ++step) {
            const float width = (narrow + wide) / 2;
            std::vector<Line> tried = BreakLines(paragraph, width);
            if (tried.size() <= broken.size() && splits(tried) <= splits(broken)) {
                broken = std::move(tried);
                wide = width;
            } else {
                narrow = width;
            }
        }
    }

    bool Fits() const {
        // Words stay whole until the scale passes 0.55, which happens at the twelfth step (about
        // 0.54). After that a wrapping box may split them rather than shrink further.
        const bool maySplit = box.wraps && scale < SPLITS_WORDS_BELOW;
        return HeightOf(lines) <= Room().y && (maySplit || std::ranges::none_of(lines, &Line::endsInsideWord));
    }

    void CutOffOverflow() {
        // The first line stays even if it is too high by itself. A box that doesn't wrap keeps
        // only that line once the text fails to fit.
        std::size_t kept = 1;
        while (box.wraps && kept < lines.size() && HeightOf({lines.data(), kept + 1}) <= Room().y) ++kept;
        if (kept >= lines.size() || (!box.wraps && Fits())) return;

        lines.resize(kept);
        const Run last = lines.back().characters;
        const StyledChar ellipsis{ELLIPSIS, {.size = lines.back().fontSize}};
        // Leaves room for the ellipsis, though at least one character stays in front of it unless
        // the line is empty.
        const Run shown = last.first(CountThatFit(last, Room().x - WidthOf(ellipsis)));
        cutLine.assign(shown.begin(), shown.end());
        cutLine.push_back(ellipsis);
        lines.back().characters = cutLine;
    }

    float LeftEdgeOf(float width) const {
        if (box.align == TextAlign::Center) return -width / 2;
        return box.align == TextAlign::Left ? -Room().x / 2 : Room().x / 2 - width;
    }

    TextLayout Place() const {
        TextLayout layout{.size = {0, HeightOf(lines) * scale}, .end = {LeftEdgeOf(0), 0}};
        float top = HeightOf(lines) / 2;
        for (const Line& line : lines) {
            // The width is taken after reordering, since kerning depends on which glyphs end up
            // side by side.
            const StyledText visual = ToVisualOrder(line.characters, line.isRightToLeft);
            const float width = WidthOf(visual);
            // y points up, so the baseline lies below the top: a single line of size 100 has its
            // top at 50 and its baseline at -35.
            Vec2 pen{LeftEdgeOf(width), top - line.fontSize * BASELINE_DEPTH};
            for (std::size_t index = 0; index < visual.size(); ++index) {
                const StyledChar& character = visual[index];
                // Added even before an invisible character, as WidthOf does, so that the pen ends
                // where the measured width says.
                pen.x += KerningBefore(visual, index);
                if (!IsInvisible(character.code)) {
                    layout.glyphs.push_back({character.code, character.style, pen * scale});
                    layout.glyphs.back().style.size *= scale;
                }
                pen.x += WidthOf(character);
            }
            layout.size.x = std::max(layout.size.x, width * scale);
            // Overwritten by each line, so that of the last one stays. Right-to-left text ends at
            // its left edge.
            layout.end = Vec2(line.isRightToLeft ? LeftEdgeOf(width) : pen.x, top - line.fontSize / 2) * scale;
            top -= line.fontSize * LINE_HEIGHT;
        }
        return layout;
    }

    const StyledText& text;
    const TextBox& box;
    Font& font;
    float scale = 1;
    std::vector<Line> lines;
    StyledText cutLine;
};

}  // namespace

bool TextLayout::TakesMoreThanOneLine() const {
    // Glyphs of one line share the same computed baseline whatever their sizes, so an exact
    // comparison works. Without glyphs the answer is false and front() is not reached.
    return std::ranges::any_of(glyphs, [&](const PlacedGlyph& glyph) { return glyph.pen.y != glyphs.front().pen.y; });
}

TextLayout LayOutText(const StyledText& text, const TextBox& box, Font& font) {
    return Typesetter(text, box, font).Set();
}

}  // namespace quelmora
