#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quelmora {

/// Finds catalogue entries by name. It keeps the authored order, and is short enough to search from the top.
template <class Entry>
class NameIndex {
public:
    Entry* Find(std::string_view name) const {
        const auto place = std::ranges::find(entries, name, &Entry::name);
        return place == entries.end() ? nullptr : *place;
    }

    /// Like `Find`, but an unknown name is an error.
    Entry& At(std::string_view name) const {
        if (Entry* entry = Find(name)) return *entry;
        throw std::out_of_range("Not in the catalogue: " + std::string(name));
    }

    /// Takes the place of an entry of the same name.
    void Set(Entry& entry) {
        const auto place = std::ranges::find(entries, entry.name, &Entry::name);
        if (place == entries.end()) {
            entries.push_back(&entry);
        } else {
            *place = &entry;
        }
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry* entry : entries) names.push_back(entry->name);
        return names;
    }

private:
    std::vector<Entry*> entries;
};

}  // namespace quelmora
