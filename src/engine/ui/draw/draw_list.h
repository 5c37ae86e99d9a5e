#pragma once

#include "engine/ui/draw/ui_mesh.h"

namespace quelmora {

/// Sorts meshes into few draw calls. A mesh joins an earlier call with the same ink and clip as long as it passes
/// nothing that it overlaps, so a list takes as many calls as one of its rows does.
class DrawList {
public:
    struct Batch {
        Ink ink;
        Rect clip;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> covered;
    };

    void Add(const UiMesh& mesh, const Rect& clip);

    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    Batch& BatchFor(Ink ink, const Rect& clip, const Rect& bounds);

    std::vector<UiVertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace quelmora
