#include <gtest/gtest.h>

#include "slime/look/sheet_mesh.h"

namespace quelmora {
namespace {

constexpr int MIDDLE = Grid::Vi(20, 20);

TEST(SheetMesh, RefractionPinsTheTextureToTheScreenAndBendsItOnSlopes) {
    SlimeSheet sheet;
    SheetMesh surface;
    surface.Rebuild(sheet, 0);
    const Vec2& uv = surface.GetMesh()->uvs[MIDDLE];
    sheet.Touch({{-0.5f, 0}, {-0.3f, 0}});

    surface.Follow(sheet, 0.005f);
    EXPECT_EQ(uv, Vec2(0.5f)) << "too little to count, so the texture moves with the vertex";

    const Vec2 pinned = Vec2(sheet.Position(MIDDLE)) / 10.0f + 0.5f;
    const float slope = (sheet.Position(MIDDLE + 1).z - sheet.Position(MIDDLE - 1).z) / 2;
    surface.Follow(sheet, -2);
    EXPECT_GT(pinned.x, 0.51f);
    EXPECT_NEAR(uv.x, pinned.x + 2 * slope, 1e-6);

    surface.Follow(sheet, 0);
    EXPECT_EQ(uv, pinned) << "one last pass takes the bend out";
    sheet.Touch({{0, 0}, {0.2f, 0}});
    surface.Follow(sheet, 0);
    EXPECT_EQ(uv, pinned);
}

TEST(SheetMesh, AFoldStillFacesTheViewer) {
    SlimeSheet sheet;
    SheetMesh surface;
    sheet.Touch({{0, 0}, {1.5f, 0}});
    surface.Rebuild(sheet, 0);
    for (const Vec3 normal : surface.GetMesh()->normals) ASSERT_LE(normal.z, 0);
}

}  // namespace
}  // namespace quelmora
