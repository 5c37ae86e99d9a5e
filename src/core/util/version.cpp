/*
 * Reads a dotted text into a list of numbers and joins such a list again; one bad part rejects the
 * whole text.
 */
#include "core/util/version.h"

#include "core/util/text.h"

namespace quelmora {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    for (const std::string& part : GameUtils::Split(text, '.')) {
        const auto number = GameUtils::ParseInt(part);
        // Split keeps empty parts, so "4." and "4..1" are refused here.
        if (!number || *number < 0) return std::nullopt;
        version.numbers.push_back(*number);
    }
    if (version.numbers.size() < 2 || version.numbers.size() > 4) return std::nullopt;
    return version;
}

std::string Version::ToString() const { return GameUtils::Join(".", numbers); }

}  // namespace quelmora
