/*
 * Turns UTF-8 into characters that each carry their own size, boldness and colour. Both public
 * readers end in Read, which consumes the text from the front: when tags are obeyed it first
 * offers the rest to OpenTags, and what isn't a known tag is decoded as one character in the style
 * then in force. Each step takes at least one byte, so the loop ends.
 */
#include "engine/ui/typeset/styled_text.h"

#include <bit>
#include <charconv>

namespace quelmora {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr std::size_t MAX_TAG_LENGTH = 20;
constexpr int MAX_FONT_SIZE = 500;

// The text must not be empty. The leading one bits of the first byte give the length: 0xE2 has
// three, so its low four bits and two more bytes make the code.
char32_t TakeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text to be read by itself, so 0xC3 followed by 'A' gives
        // a replacement and then the A.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Refuses codes written longer than they need, such as 0xC0 0x80 for 0.
    constexpr char32_t LOWEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < LOWEST_OF_LENGTH[length] || code > 0x10FFFF || isSurrogate ? REPLACEMENT : code;
}

std::optional<float> ParseSize(std::string_view digits) {
    int size = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // No digits, or a number too large for an int, leave size at 0 and are refused here as well.
    if (result.ptr != digits.data() + digits.size() || size < 1 || size > MAX_FONT_SIZE) return std::nullopt;
    return static_cast<float>(size);
}

/// The tags that are open. Each kind nests by itself, so tags that cross do no harm.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& base) : base(base) {}

    /// Takes a tag off the front of the text, if a known one stands there.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // A '>' further on isn't looked for. A refused tag leaves the text untouched, so its '<'
        // is then read as an ordinary character.
        const std::size_t end = text.substr(0, MAX_TAG_LENGTH).find('>');
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    TextStyle Style() const {
        return {sizes.empty() ? base.size : sizes.back(), base.isBold || !bolds.empty(),
                colors.empty() ? base.color : std::optional(colors.back())};
    }

private:
    bool Obey(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") return Open(bolds, std::optional(true));
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(value));
        if (tag.starts_with("color=")) return Open(colors, ParseHtmlColor(value));
        return (tag == "/b" && Close(bolds)) || (tag == "/size" && Close(sizes)) || (tag == "/color" && Close(colors));
    }

    template <class Value>
    static bool Open(std::vector<Value>& stack, std::optional<Value> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class Value>
    static bool Close(std::vector<Value>& stack) {
        // A closing tag with nothing open still counts as taken and vanishes from the text.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    TextStyle base;
    std::vector<bool> bolds;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

StyledText Read(std::string_view utf8, const TextStyle& base, bool obeysTags) {
    StyledText text;
    OpenTags tags(base);
    while (!utf8.empty() && text.size() < MAX_TEXT_LENGTH) {
        if (!obeysTags || !tags.Take(utf8)) text.push_back({TakeCodePoint(utf8), tags.Style()});
    }
    return text;
}

}  // namespace

StyledText ReadPlainText(std::string_view utf8, const TextStyle& base) { return Read(utf8, base, false); }

StyledText ReadRichText(std::string_view utf8, const TextStyle& base) { return Read(utf8, base, true); }

}  // namespace quelmora
