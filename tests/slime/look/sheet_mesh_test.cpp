/*
 * Checks the mesh drawn for the sheet: texture coordinates, normals, finger marks and bubble
 * domes. The sheet is moved first and the surface then follows it, so a change of the sheet shows
 * in the mesh only after Follow or Rebuild. Most expectations look at the vertex in the middle,
 * whose texture coordinate at rest is (0.5, 0.5).
 */
#include <cmath>

#include <gtest/gtest.h>

#include "slime/look/sheet_mesh.h"

namespace quelmora {
namespace {

constexpr int MIDDLE = Lattice::COUNT / 2;

class SheetMeshTest : public testing::Test {
protected:
    SheetMeshTest() { surface.Rebuild(sheet, 0); }

    void Stir(int frames) {
        // Each stroke starts where the last one ended, on a circle of radius 1. Ten frames cover 3
        // radians, almost half a turn, and sixty nearly three turns.
        const auto at = [](int frame) { return Vec2(std::cos(frame * 0.3f), std::sin(frame * 0.3f)); };
        sheet.currentPhysicsSpeed = sheet.parameters.physicsSpeed = 0.4f;
        for (int frame = 0; frame < frames; ++frame) {
            sheet.BeginFrame();
            sheet.Touch({at(frame), at(frame + 1)});
            sheet.Step();
        }
    }

    SlimeSheet sheet;
    SheetMesh surface;
    // Refers to the mesh inside surface, so it must be declared after it.
    const Mesh& mesh = *surface.GetMesh();
};

TEST_F(SheetMeshTest, RefractionPinsTheTextureToTheScreenAndBendsItOnSlopes) {
    const auto shift = [this] { return glm::distance(mesh.uvs[MIDDLE], Vec2(0.5f)); };
    Stir(10);
    surface.Follow(sheet, 0.005f);
    EXPECT_GT(shift(), 0.01f) << "too little to count, so the texture moves with the slime";

    surface.Follow(sheet, -2);
    const Vec2 slope = Vec2(mesh.normals[MIDDLE]) / -mesh.normals[MIDDLE].z;
    EXPECT_GT(shift(), 0.001f);
    // The texture coordinate depends on the slope alone: a normal of (0.6, 0, -0.8) has slope 0.75
    // and gives 0.5 + 0.375 = 0.875.
    EXPECT_LT(glm::distance(mesh.uvs[MIDDLE], 0.5f + slope * 0.5f), 1e-5f);

    surface.Follow(sheet, 0);
    EXPECT_LT(shift(), 1e-5f) << "one last pass takes the bend out";
    Stir(10);
    surface.Follow(sheet, 0);
    EXPECT_GT(shift(), 0.001f) << "from there it moves with the slime again";
}

TEST_F(SheetMeshTest, ACrumpledSheetIsShownWithoutCreases) {
    Stir(60);
    surface.Follow(sheet, 0);
    for (int i = Lattice::SIDE; i < Lattice::COUNT; ++i) {
        ASSERT_LT(mesh.normals[i].z, 0);
        // Compares each vertex with the one a row before, hence the start at SIDE. Above 0.8 the
        // two normals differ by less than about 37 degrees.
        ASSERT_GT(glm::dot(mesh.normals[i], mesh.normals[i - Lattice::SIDE]), 0.8f);
    }
}

TEST_F(SheetMeshTest, AFingerMarkStaysInClayAndClosesInWater) {
    const auto markAfterASecond = [this](float physicsSpeed) {
        sheet.parameters.physicsSpeed = physicsSpeed;
        surface.Rebuild(sheet, 0);
        // Read after the rebuild, so that only the new mark is measured.
        const float unmarked = mesh.extras[MIDDLE].z;
        surface.Mark({{0, 0}, {0, 0}}, sheet.parameters);
        for (int frame = 0; frame < 30; ++frame) surface.Follow(sheet, 0);
        return mesh.extras[MIDDLE].z - unmarked;
    };
    EXPECT_GT(markAfterASecond(0.2f), 0.15f);
    EXPECT_EQ(markAfterASecond(0.85f), 0);
}

TEST_F(SheetMeshTest, ABubbleHasADomeUntilItIsGone) {
    sheet.parameters.bubbleFrequency = 1;
    // Returns the lower bound for each draw, so the bubble does not depend on luck.
    const Chance lowest{[](float min, float) { return min; }, [](int min, int) { return min; }};
    const auto place = sheet.CreateBubbleEffect(lowest, [](Vec3) { return true; });
    surface.Follow(sheet, 0);
    ASSERT_GT(mesh.vertices.size(), Lattice::COUNT);
    // The dome's vertices come after those of the lattice, and the first lies at the bubble's
    // place.
    EXPECT_EQ(Vec2(mesh.vertices[Lattice::COUNT]), place);

    sheet.Reset();
    surface.Follow(sheet, 0);
    EXPECT_EQ(mesh.vertices.size(), Lattice::COUNT);
    EXPECT_EQ(mesh.triangles, Lattice::Triangles());
}

}  // namespace
}  // namespace quelmora
