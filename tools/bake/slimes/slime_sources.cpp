/*
 * Finds the slime files and merges a slime's settings with those that it inherits. The constructor
 * indexes the files by name, and Resolve follows the "inherits" keys through that index until it
 * has read the defaults.
 */
#include "bake/slimes/slime_sources.h"

#include <set>

#include "bake/disk.h"

namespace quelmora {

namespace {

const std::string DEFAULTS = "defaults";

bool IsInFolder(const Path& file, const char* folder) { return file.parent_path().filename() == folder; }

}  // namespace

SlimeSources::SlimeSources(const Path& folder) {
    for (const Path& file : FilesUnder(folder, ".json")) {
        // Only the file's stem is the key, so equal names clash even in different folders.
        if (!files.emplace(file.stem(), file).second)
            throw std::runtime_error("Two slimes are named " + file.stem().string());
    }
}

std::vector<std::string> SlimeSources::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : files) {
        if (!IsInFolder(file, "templates")) names.push_back(name);
    }
    return names;
}

bool SlimeSources::IsBase(const std::string& name) const { return IsInFolder(files.at(name), "bases"); }

Json SlimeSources::Resolve(const std::string& name) const {
    std::vector<Json> lineage;
    std::set<std::string> seen;
    for (std::string next = name; !seen.contains(DEFAULTS); next = lineage.back().value("inherits", DEFAULTS)) {
        if (!files.contains(next)) throw std::runtime_error("No slime is named " + next);
        if (!seen.insert(next).second) throw std::runtime_error(next + " inherits from itself");
        lineage.push_back(ReadJson(files.at(next)));
    }

    Json settings;
    // Goes from the defaults down to the slime itself, so the nearer file wins. A merge patch
    // enters objects key by key, replaces arrays whole and drops a key whose value is null.
    for (auto own = lineage.rbegin(); own != lineage.rend(); ++own) settings.merge_patch(*own);
    settings.erase("inherits");
    return settings;
}

}  // namespace quelmora
