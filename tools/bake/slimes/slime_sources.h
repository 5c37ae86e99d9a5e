#pragma once

#include <map>

#include "bake/authored.h"

namespace quelmora {

/// The files of content/slimes, by name.
class SlimeSources {
public:
    explicit SlimeSources(const Path& folder);

    /// Of all but the templates.
    std::vector<std::string> Names() const;
    bool IsBase(const std::string& name) const;

    /// The slime's own settings laid over all that it inherits.
    Json Resolve(const std::string& name) const;

private:
    std::map<std::string, Path> files;
};

}  // namespace quelmora
