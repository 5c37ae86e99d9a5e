#include "engine/ui/typeset/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/ui/typeset/bidi.h"
#include "engine/ui/typeset/font.h"

namespace quelmora {

namespace {

// As fractions of the font size.
constexpr float LINE_HEIGHT = 1.22f;
constexpr float BASELINE_DEPTH = 0.85f;  // puts capitals in the middle of a line
constexpr float BOLD_SPACING = 0.02f;

constexpr float SHRINK_STEP = 0.95f;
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

/// Control characters, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return code < ' ' || within(0x7F, 0x9F) || within(0x200B, 0x200F) || within(0x202A, 0x202E) ||
           within(0x2060, 0x2069) || within(0xFE00, 0xFE0F) || code == 0xFEFF;
}

float HeightOf(std::span<const Line> lines) {
    float height = 0;
    for (const Line& line : lines) height += line.fontSize * LINE_HEIGHT;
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
    Vec2 Room() const { return (box.size + ROUNDING_SLACK) / scale; }

    float WidthOf(const StyledChar& character) const {
        if (IsInvisible(character.code)) return 0;
        return (font.Advance(character.code) + (character.style.isBold ? BOLD_SPACING : 0)) * character.style.size;
    }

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
            if (width < 0 && count > 0) return count;
        }
        return run.size();
    }

    void Wrap() {
        lines.clear();
        for (auto start = text.begin(); start != text.end();) {
            const auto end = std::ranges::find(start, text.end(), U'\n', &StyledChar::code);
            WrapParagraph({start, end}, start->style.size);
            start = end == text.end() ? end : end + 1;
        }
    }

    void WrapParagraph(Run rest, float sizeIfEmpty) {
        const bool isRightToLeft = IsRightToLeft(rest);
        if (rest.empty()) lines.push_back({rest, sizeIfEmpty, isRightToLeft});
        while (!rest.empty()) {
            const std::size_t fitting = CountThatFit(rest, Room().x);
            std::size_t length = fitting;
            while (box.wraps && length > 0 && length < rest.size() && !IsSpace(rest[length])) --length;
            const bool splitsWord = length == 0 || (!box.wraps && length < rest.size());
            if (splitsWord) length = fitting;

            const Run run = rest.first(length);
            const auto largest = std::ranges::max_element(run, {}, [](const auto& each) { return each.style.size; });
            lines.push_back({run, largest->style.size, isRightToLeft, splitsWord});
            rest = {std::find_if_not(rest.begin() + std::ssize(run), rest.end(), IsSpace), rest.end()};
        }
    }

    bool Fits() const {
        const bool maySplit = box.wraps && scale < SPLITS_WORDS_BELOW;
        return HeightOf(lines) <= Room().y && (maySplit || std::ranges::none_of(lines, &Line::endsInsideWord));
    }

    void CutOffOverflow() {
        std::size_t kept = 1;
        while (box.wraps && kept < lines.size() && HeightOf({lines.data(), kept + 1}) <= Room().y) ++kept;
        if (kept >= lines.size() || (!box.wraps && Fits())) return;

        lines.resize(kept);
        const Run last = lines.back().characters;
        const StyledChar ellipsis{ELLIPSIS, {.size = lines.back().fontSize}};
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
            const StyledText visual = ToVisualOrder(line.characters, line.isRightToLeft);
            const float width = WidthOf(visual);
            Vec2 pen{LeftEdgeOf(width), top - line.fontSize * BASELINE_DEPTH};
            for (std::size_t index = 0; index < visual.size(); ++index) {
                const StyledChar& character = visual[index];
                pen.x += KerningBefore(visual, index);
                if (!IsInvisible(character.code)) {
                    layout.glyphs.push_back({character.code, character.style, pen * scale});
                    layout.glyphs.back().style.size *= scale;
                }
                pen.x += WidthOf(character);
            }
            layout.size.x = std::max(layout.size.x, width * scale);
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

TextLayout LayOutText(const StyledText& text, const TextBox& box, Font& font) {
    return Typesetter(text, box, font).Set();
}

}  // namespace quelmora
