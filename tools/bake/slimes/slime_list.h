#pragma once

#include <string>
#include <vector>

namespace quelmora {

/// The gallery's list: the authored sections, then every slime that they don't name, as one that it hides.
/// Throws when the sections name a slime that doesn't exist.
std::string CompleteSlimeList(const std::string& sections, const std::vector<std::string>& slimes);

}  // namespace quelmora
