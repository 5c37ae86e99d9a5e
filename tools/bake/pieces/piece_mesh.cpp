/*
 * Fits one convex polygon round the visible texels of several textures. Each side is pushed out
 * from the centre as far as those texels reach in its direction, and neighbouring sides meet in a
 * corner. The corners become vertices, texture coordinates and triangles of one JSON text.
 */
#include "bake/pieces/piece_mesh.h"

#include <cmath>
#include <numbers>

#include "bake/authored.h"
#include "bake/pieces/decoration.h"

namespace quelmora {

namespace {

constexpr int FAINTEST_ALPHA = 10;

/// How far the visible texels reach from the centre in that direction, in texture coordinates.
float Reach(const std::vector<Pixels>& textures, Vec2 direction) {
    // Starting from 0 keeps the centre within the outline; if nothing is visible, all corners fall
    // on it.
    float reach = 0;
    for (const Pixels& texture : textures) {
        const Vec2 size(texture.width, texture.height);
        for (int y = 0; y < texture.height; ++y) {
            for (int x = 0; x < texture.width; ++x) {
                if (texture.At(x, y).a < FAINTEST_ALPHA) continue;
                reach = std::max(reach, glm::dot((Vec2(x, y) + 0.5f) / size - 0.5f, direction));
            }
        }
    }
    return reach;
}

}  // namespace

std::string OutlineMesh(const std::vector<Pixels>& textures, int corners) {
    const auto sideNormal = [corners](int side) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / static_cast<float>(corners);
        return Vec2(std::cos(angle), std::sin(angle));
    };

    Json mesh;
    for (int corner = 0; corner < corners; ++corner) {
        const Vec2 a = sideNormal(corner);
        const Vec2 b = sideNormal(corner + 1);
        const float reachA = Reach(textures, a);
        const float reachB = Reach(textures, b);
        // Solves point·a = reachA and point·b = reachB. With four corners the first normals are
        // (1, 0) and (0, 1), so reaches of 0.4 and 0.3 give (0.4, 0.3).
        const Vec2 point = Vec2(reachA * b.y - reachB * a.y, reachB * a.x - reachA * b.x) / (a.x * b.y - a.y * b.x);
        mesh["vertices"].push_back({point.x * PIECE_SIDE, point.y * PIECE_SIDE, 0});
        mesh["uvs"].push_back({point.x + 0.5f, point.y + 0.5f});
    }
    for (int corner = 2; corner < corners; ++corner) {
        for (const int index : {0, corner, corner - 1}) mesh["triangles"].push_back(index);
    }
    return mesh.dump();
}

}  // namespace quelmora
