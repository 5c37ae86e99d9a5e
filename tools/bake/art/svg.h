#pragma once

#include <memory>

#include <librsvg/rsvg.h>

#include "bake/job.h"
#include "engine/render/pixels.h"

namespace quelmora {

/// A vector picture. Throws when it can't be read or drawn.
class Svg {
public:
    explicit Svg(const Path& file);

    /// The width and height that the file states.
    Vec2 Size() const;

    /// `id` begins with "#".
    bool HasElement(const std::string& id) const;

    /// The whole picture, or one element of it in its place.
    Pixels Render(glm::ivec2 size, const std::string& id = {}) const;

private:
    std::shared_ptr<RsvgHandle> handle;
};

}  // namespace quelmora
