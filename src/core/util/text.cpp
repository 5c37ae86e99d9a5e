/*
 * Trims, splits and cleans text, and checks and repairs UTF-8. TakeCharacter does the decoding: it
 * removes a character or one bad byte from the front, and IsAlphaNum, IsValidUtf8 and ToValidUtf8
 * call it until the text is empty or refused. CountCharacters and ShortenUtf8 only tell
 * continuation bytes from others, so their results fit characters only in valid UTF-8.
 */
#include "core/util/text.h"

#include <algorithm>
#include <bit>
#include <locale>

namespace quelmora {

namespace GameUtils {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

/// Takes the first character off text that isn't empty; where there is none, takes one byte and gives nothing.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    // Indexed by length in bytes. A character below its entry was written longer than necessary,
    // such as C0 AF for "/", and is refused.
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, 2 to 4 for longer characters. A single
    // one marks a continuation byte, which can't come first.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Removed before the checks, so that a failure still takes one byte and the callers' loops
    // move on.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return std::nullopt;

    // The shift binds before the "&". For E2 82 AC the mask is 0x0F, which leaves 2; the loop
    // makes that 0x82 and then 0x20AC.
    char32_t character = lead & 0x7F >> length;
    for (const char byte : text.substr(0, length - 1)) {
        if (!IsContinuation(byte)) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < SMALLEST_OF_LENGTH[length] || character > 0x10FFFF || isSurrogate) return std::nullopt;
    text.remove_prefix(length - 1);
    return character;
}

bool IsLetterOrNumber(char32_t character) {
    if (character < 0x80) return IsAsciiAlphaNum(static_cast<char>(character));
    // Created when the first character beyond ASCII arrives; the constructor throws if the system
    // lacks this locale.
    static const std::locale UNICODE("C.UTF-8");
    return std::isalnum(static_cast<wchar_t>(character), UNICODE);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    // For text of blanks alone, `substr` would throw at a start of npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Empty parts are kept: ",a" gives "" and "a", and empty text gives one empty part.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        parts.emplace_back(text.substr(0, end));
    }
    parts.emplace_back(text);
    return parts;
}

std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

std::string ClearNewlines(std::string_view text) { return Replaced(std::string(text), '\n', ' '); }

// "Slime (Clone)" becomes "Slime"; without a "(" the end is npos, which keeps the whole name.
std::string CleanObjName(std::string_view name) { return std::string(Trim(name.substr(0, name.find('(')))); }

bool IsAlphaNum(std::string_view text) {
    if (text.empty()) return false;
    while (!text.empty()) {
        const std::optional<char32_t> character = TakeCharacter(text);
        if (!character || !IsLetterOrNumber(*character)) return false;
    }
    return true;
}

std::vector<int> SplitToInts(std::string_view text, char delimiter) {
    std::vector<int> numbers;
    for (const std::string& part : Split(text, delimiter)) {
        // Parts that are no number are left out, so positions can shift: "1,x,3" gives 1 and 3.
        if (const std::optional<int> number = ParseInt(part)) numbers.push_back(*number);
    }
    return numbers;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCharacter(text)) return false;
    }
    return true;
}

std::string ToValidUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        const char* start = text.data();
        if (TakeCharacter(text)) {
            // TakeCharacter has moved the view, so its new start is the end of the accepted
            // character.
            valid.append(start, text.data());
        } else {
            // One replacement for each refused byte: a final E2 82 becomes two.
            valid += "\uFFFD";
        }
    }
    return valid;
}

std::size_t CountCharacters(std::string_view text) {
    // Each valid character has exactly one byte that is no continuation.
    return text.size() - std::count_if(text.begin(), text.end(), IsContinuation);
}

std::string_view ShortenUtf8(std::string_view text, std::size_t maxBytes) {
    // This return also keeps `text[maxBytes]` below within the text.
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && IsContinuation(text[maxBytes])) --maxBytes;
    // The cut now lies at the start of a character: "aé" limited to 2 bytes gives "a".
    return text.substr(0, maxBytes);
}

}  // namespace GameUtils

}  // namespace quelmora
