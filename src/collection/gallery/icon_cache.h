#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/routine.h"

namespace quelmora {

/// The slimes' pictures, decoded once. It forgets the ones least recently asked for, so a huge collection costs no
/// more memory than a large one.
class IconCache {
public:
    /// Null for a picture that can't be read, which is remembered too.
    TexturePtr Get(const std::string& name);

    /// Decodes one picture a frame, for as long as there is room.
    Routine Preload(std::vector<std::string> names);

private:
    static constexpr std::size_t CAPACITY = 64;

    using Entry = std::pair<std::string, TexturePtr>;

    std::list<Entry>::iterator Find(const std::string& name);

    std::list<Entry> slimeImages;  ///< most recently used first
};

}  // namespace quelmora
