#include "bake/slimes/slime_list.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include "core/storage/slime_names.h"

namespace quelmora {

std::string CompleteSlimeList(const std::string& sections, const std::vector<std::string>& slimes) {
    std::set<std::string> unlisted(slimes.begin(), slimes.end());
    std::string list;
    std::istringstream lines(sections);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::string name = line.substr(0, line.find_first_of(";&"));
        if (!line.starts_with('!') && unlisted.erase(name) == 0) {
            throw std::runtime_error("Unknown or repeated slime: " + name);
        }
        list += line + '\n';
    }

    // The gallery passes over the entries of the "Yucky" section for most players. This header ends that section.
    list += "!Unlisted;categoryUserIcon&\n";
    for (const std::string& name : unlisted) list += name + (SlimeStorage::IsSlimeInternal(name) ? "\n" : "&\n");
    return list;
}

}  // namespace quelmora
