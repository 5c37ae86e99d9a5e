/*
 * Gathers meshes into batches while keeping the look of drawing them in the order they were added.
 * All batches index into one common vertex array.
 */
#include "engine/ui/draw/draw_list.h"

#include <algorithm>

namespace quelmora {

void DrawList::Add(const UiMesh& mesh, const Rect& clip) {
    if (mesh.vertices.empty()) return;
    Rect bounds{mesh.vertices[0].position, mesh.vertices[0].position};
    for (const UiVertex& vertex : mesh.vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    if (!Overlap(bounds, clip)) return;
    // Parts outside the clip don't show, so they mustn't keep later meshes from moving forward.
    bounds = Intersection(bounds, clip);

    Batch& batch = BatchFor(mesh.ink, clip, bounds);
    batch.covered.push_back(bounds);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Mesh indices count from 0; after four earlier vertices, 0, 1, 2 become 4, 5, 6.
    for (const std::uint32_t index : mesh.indices) batch.indices.push_back(first + index);
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
}

// The earliest batch that will do, which leaves the most choice to whatever lies on top of this mesh.
DrawList::Batch& DrawList::BatchFor(Ink ink, const Rect& clip, const Rect& bounds) {
    Batch* earliest = nullptr;
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        // Checked before the overlap, since joining the overlapped batch itself is fine: the mesh
        // is appended and still draws on top.
        if (batch->ink == ink && batch->clip == clip) earliest = &*batch;
        if (std::ranges::any_of(batch->covered, [&](const Rect& other) { return Overlap(bounds, other); })) break;
    }
    return earliest ? *earliest : batches.emplace_back(Batch{ink, clip});
}

}  // namespace quelmora
