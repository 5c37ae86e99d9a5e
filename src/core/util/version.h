#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelmora {

/// Two to four numbers with dots between them. A missing number ranks below any other: "4.0.0" is above "4.00".
class Version {
public:
    static std::optional<Version> Parse(std::string_view text);

    /// For a text of our own; throws when it is no version.
    explicit Version(std::string_view text) : Version(Parse(text).value()) {}

    std::string ToString() const;
    bool operator<(const Version& other) const { return numbers < other.numbers; }
    bool operator>(const Version& other) const { return other < *this; }

private:
    Version() = default;

    std::vector<int> numbers;
};

}  // namespace quelmora
