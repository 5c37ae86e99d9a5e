#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace quelmora {

/// Text that isn't in the form it should be in.
struct FormatException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace GameUtils {

constexpr std::string_view BLANKS = " \t\n\v\f\r";

std::string_view Trim(std::string_view text);
std::string Replaced(std::string text, char from, char to);

/// Keeps empty parts, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

template <class Items>
std::string Join(std::string_view joinWith, const Items& items) {
    return fmt::format("{}", fmt::join(items, joinWith));
}

/// Each line break becomes a blank.
std::string ClearNewlines(std::string_view text);

/// Drops a suffix such as " (Instance)".
std::string CleanObjName(std::string_view name);

constexpr bool IsAsciiAlphaNum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// Not empty, and nothing but letters and numbers, of any script.
bool IsAlphaNum(std::string_view text);

/// Decimal digits with an optional sign and blanks around them; empty for anything else, or when it doesn't fit.
template <std::integral Integer = int>
std::optional<Integer> ParseInt(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Skips the parts that aren't integers.
std::vector<int> SplitToInts(std::string_view text, char delimiter = ',');

bool IsValidUtf8(std::string_view text);

/// Each byte that isn't part of a character becomes U+FFFD.
std::string ToValidUtf8(std::string_view text);

/// The characters of valid UTF-8.
std::size_t CountCharacters(std::string_view text);

/// At most `maxBytes`, cut between two characters.
std::string_view ShortenUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace GameUtils

}  // namespace quelmora
