/*
 * Plans one job per decoration, which paints its art into textures and cuts a single mesh to fit
 * them all. Planning reads the decorations and lists inputs and outputs; the painting waits in
 * job.make.
 */
#include "bake/pieces/piece_mesh.h"
#include "bake/pieces/piece_texture.h"
#include "bake/steps.h"
#include "engine/render/image_codec.h"

namespace quelmora {

namespace {

/// Below this scale, four more triangles cost more than the empty corners that they would save.
constexpr float SMALLEST_OCTAGON = 2.5f;

Path ArtFile(const Path& content, const Decoration::Piece& piece) {
    return content / "decorations/art" / (piece.art + ".svg");
}

/// Pieces that differ only in colour share a texture.
std::map<std::string, Path> ArtByTexture(const Path& content, const Decoration& decoration) {
    std::map<std::string, Path> art;
    for (const auto& piece : decoration.pieces) art[piece.TextureName()] = ArtFile(content, piece);
    return art;
}

Job PiecesJob(const Path& content, const Decoration& decoration) {
    const auto art = ArtByTexture(content, decoration);
    Job job{.inputs = {content / "decorations" / (decoration.name + ".json")}};
    // The files that make returns must match these outputs in order: the textures first, where
    // both loops walk the same sorted map, then the mesh.
    for (const auto& [texture, file] : art) {
        job.outputs.push_back("Textures/" + texture + ".png");
        job.inputs.push_back(file);
    }
    job.outputs.push_back("Meshes/" + decoration.name + ".json");

    // Captured by value, because the closure outlives this call.
    job.make = [art, decoration] {
        std::vector<Pixels> textures;
        std::vector<Bytes> files;
        for (const auto& [texture, file] : art) {
            files.push_back(EncodePng(textures.emplace_back(PaintPiece(Svg(file), decoration.finish))));
        }
        // The outline covers all the textures, so they must all be painted by now. A scale of 2
        // gives four corners, 2.5 gives eight.
        const std::string mesh = OutlineMesh(textures, decoration.scale < SMALLEST_OCTAGON ? 4 : 8);
        files.emplace_back(mesh.begin(), mesh.end());
        return files;
    };
    return job;
}

}  // namespace

void PlanPieces(Plan& plan) {
    for (const auto& [name, decoration] : ReadDecorations(plan.content)) plan.Add(PiecesJob(plan.content, decoration));
}

}  // namespace quelmora
