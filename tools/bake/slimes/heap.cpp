#include "bake/slimes/heap.h"

#include <cmath>

#include "bake/pieces/decoration.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"

namespace quelmora {

namespace {

constexpr float GOLDEN_ANGLE = 2.39996f;

/// Pieces are shown larger than on the slime, and small ones in greater numbers. The picture reaches from -1 to 1.
float PieceSide(float scale) { return scale > 3 ? 1.22f : 0.3f + 0.23f * scale; }
int PieceCount(float side) { return side > 1 ? 3 : static_cast<int>(5.6f / (side * side)); }

/// Three stand in a triangle; more grow from the middle like the seeds of a sunflower.
Vec2 Place(int index, int count, float side) {
    const float reach = 1 - 0.46f * side;
    if (count == 3) return reach * std::array{Vec2(0, -0.9f), Vec2(-0.95f, 0.65f), Vec2(0.95f, 0.8f)}[index];
    const float angle = GOLDEN_ANGLE * static_cast<float>(index);
    return reach * std::sqrt(static_cast<float>(index) / static_cast<float>(count - 1)) *
           Vec2(std::cos(angle), std::sin(angle));
}

void AddHeap(Object& root, const DecoElementData& decoration) {
    const MeshPtr mesh = Assets::Instance().LoadMesh(AssetPath(MESH_PATH, decoration.childObject));
    const float side = PieceSide(decoration.childScale);
    const int count = PieceCount(side);
    for (int i = 0; i < count; ++i) {
        const MaterialPtr material = decoration.childMaterials[i % decoration.childMaterials.size()]->GetMaterial();
        material->renderQueue -= i;
        // A foil piece's flash comes and goes on the slime; caught in a still picture it would show another colour.
        material->SetFloat("_Metallic", 0);
        Object& piece = root.AddChild("Piece");
        piece.localPosition = Vec3(Place(i, count, side), 0);
        piece.localRotation = EulerRotation({0, 0, 24 * std::sin(2 * static_cast<float>(i))});
        piece.localScale = Vec3(side / PIECE_SIDE);
        piece.Add<MeshRenderer>(mesh, material);
    }
}

}  // namespace

Pixels PhotographHeap(Studio& studio, const DecoElementData& decoration, int side) {
    studio.Stage([&](Object& root) { AddHeap(root, decoration); });
    return studio.Photograph(side, 1);
}

}  // namespace quelmora
