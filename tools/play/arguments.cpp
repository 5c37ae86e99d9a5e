/*
 * Takes a script's line apart from either end. What is left is a view that stays trimmed on both
 * sides, so an empty view means that nothing remains. The line's text must outlive the object and
 * whatever Last splits off, while the strings handed out are copies.
 */
#include "play/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "play/script_error.h"

namespace quelmora {

namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    // For blanks alone the search finds nothing, and its result plus 1 wraps to 0, which gives an
    // empty view.
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string Unquote(std::string_view text) {
    // The quotes go only if the second one ends the text, so "a" "b" stays as it is.
    const bool isQuoted = text.starts_with('"') && text.find('"', 1) == text.size() - 1;
    return std::string(isQuoted ? text.substr(1, text.size() - 2) : text);
}

template <class Value>
Value Parse(const std::string& word, const char* kind) {
    Value value{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so 12px fails. Infinity and NaN do parse as doubles and are
    // refused here.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) Fail("\"{}\" is not {}", word, kind);
    return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trim(line)) {}

std::string Arguments::Word() {
    if (IsEmpty()) Fail("an argument is missing");
    // For a quoted word the search for a blank starts at the closing quote. If that is missing,
    // the word is all that is left.
    const std::size_t searchFrom = rest.starts_with('"') ? rest.find('"', 1) : 0;
    const std::string_view word = rest.substr(0, rest.find_first_of(BLANKS, searchFrom));
    rest = Trim(rest.substr(word.size()));
    return Unquote(word);
}

double Arguments::Number() { return Parse<double>(Word(), "a number"); }

int Arguments::Integer() { return Parse<int>(Word(), "a whole number"); }

std::string Arguments::Choice(std::initializer_list<std::string_view> choices) {
    std::string word = Word();
    if (std::ranges::count(choices, word) == 0) Fail("\"{}\" is not one of: {}", word, fmt::join(choices, ", "));
    return word;
}

Arguments Arguments::Last() {
    // With a single word no blank is found, and the result plus 1 wraps to 0: the word is split
    // off and nothing remains.
    const std::size_t start = rest.find_last_of(BLANKS) + 1;
    const Arguments last(rest.substr(start));
    rest = Trim(rest.substr(0, start));
    return last;
}

std::string Arguments::Rest() {
    if (IsEmpty()) Fail("an argument is missing");
    return RestOrNothing();
}

std::string Arguments::RestOrNothing() { return Unquote(Verbatim()); }

std::vector<std::pair<std::string, std::string>> Arguments::NamesAndValues() {
    std::vector<std::pair<std::string, std::string>> readings;
    // From "a b c" come a with "b c", "a b" with c, and "a b c" with an empty value. The first
    // Word throws on an empty line, so the result has at least one reading.
    for (std::string name = Word();; name += " " + Word()) {
        readings.emplace_back(name, Unquote(rest));
        if (IsEmpty()) return readings;
    }
}

}  // namespace quelmora
