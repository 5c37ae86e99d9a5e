#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelmora {

/// What is left of a script's line. Double quotes keep a word with blanks together. Taking what is missing or
/// malformed throws `ScriptError`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }

    std::string Word();
    double Number();
    int Integer();

    /// The next word, which must be one of these.
    std::string Choice(std::initializer_list<std::string_view> choices);

    /// Splits the last word off.
    Arguments Last();

    /// All that is left, which must be something.
    std::string Rest();
    std::string RestOrNothing();
    std::string Verbatim() { return std::string(std::exchange(rest, {})); }

    /// Every way to read what is left as a name and a value, both of which may hold blanks; shortest name first.
    std::vector<std::pair<std::string, std::string>> NamesAndValues();

private:
    std::string_view rest;
};

}  // namespace quelmora
