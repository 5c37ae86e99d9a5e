/*
 * Checks how the decorations of a slime are placed, replaced and moved along with the sheet. The
 * tests fill decoData with kinds of pieces and then either rebuild through Init or step through
 * the placement routine themselves. The pieces hang under SlimeChildren, whose child count shows
 * how far a placement has come. View mode, dragging and previews then act on the same state.
 */
#include <gmock/gmock.h>

#include "support/slime_fixture.h"

namespace quelmora {
namespace {

// Has the mesh and materials a kind needs to yield pieces; a bare childCount places none.
DecoElement Kind(int count) {
    return {.childCount = count,
            .childObject = std::make_shared<Mesh>(),
            .childMaterials = {std::make_shared<Material>(), std::make_shared<Material>()}};
}

class DecorationsTest : public SlimeFixture {
protected:
    DecorationsTest() { slimer.Init(); }

    int PieceCount() { return decorations.SlimeChildren().ChildCount(); }

    Vec2 FarthestPiece() {
        Vec2 farthest{0};
        // The largest x and y are kept apart and may come from different pieces.
        for (const ChildSlime& piece : *decorations.CurChildren())
            farthest = glm::max(farthest, glm::abs(Vec2(piece.GetObject().WorldPosition())));
        return farthest;
    }

    SlimeDecorations& decorations = slimer.Decorations();
};

TEST_F(DecorationsTest, ARebuildPlacesEveryKindThatHasPiecesInDrawingOrder) {
    decorations.decoData = {Kind(0), Kind(30), {.childCount = 5}, Kind(1)};
    decorations.decoData[1].childHeight = 0.5f;
    slimer.Init();
    // The second rebuild must replace the pieces of the first; were they added, there would be 62
    // instead of 31.
    slimer.Init();
    RunFrames();

    EXPECT_EQ(PieceCount(), 31);
    EXPECT_EQ(decorations.currentDecoIndex, 0);
    EXPECT_EQ(decorations.decoData[1].childMaterials[0]->renderQueue, 2879);
    EXPECT_EQ(decorations.decoData[1].childMaterials[1]->renderQueue, 2877);
}

TEST_F(DecorationsTest, APlacementKeepsItsPaceAndAdmitsNoOther) {
    decorations.decoData = {Kind(50)};
    // Spreads 50 pieces over 10 steps, five to a step. The first pause comes after the sixth
    // piece, so the counts run 6, 11 and so on to 46, and the last step places the remaining four.
    Routine placement = decorations.CreateChildObjects(10, true);
    std::vector<int> counts;
    while (placement.Step()) {
        counts.push_back(PieceCount());
        // A second placement asked for meanwhile, even one run to its end at once, adds nothing,
        // or the counts would jump.
        decorations.CreateChildObjects(0, false).RunToEnd();
    }
    EXPECT_THAT(counts, testing::ElementsAre(6, 11, 16, 21, 26, 31, 36, 41, 46));
    EXPECT_EQ(PieceCount(), 50);
    EXPECT_FALSE(decorations.IsChildCreationRunning());
}

TEST_F(DecorationsTest, ANewSlimeEndsAPlacementAndGetsItsOwnPieces) {
    decorations.decoData = {Kind(50)};
    slimer.StartRoutine(decorations.CreateChildObjects(10, false));
    decorations.decoData = {Kind(3)};
    slimer.Init();
    // Longer than the 10 frames of the first placement, so any of its pieces still to come would
    // show up in the count.
    RunFrames(12);
    EXPECT_EQ(PieceCount(), 3);
}

TEST_F(DecorationsTest, PiecesFillWhatIsSeenOfTheSheet) {
    // So many pieces that the outermost lie close to the edge of the area.
    decorations.decoData = {Kind(1500)};
    slimer.Init();
    EXPECT_NEAR(FarthestPiece().x, 2.9, 0.2);  // the screen shows 2.2 and 4.4 to each side
    EXPECT_NEAR(FarthestPiece().y, 4.8, 0.2);

    Object& bowls = Root().AddChild("Bowl");
    bowls.AddChild("QuestBowl");
    Object& bowl = bowls.AddChild("CircleBowl");
    bowl.Add<CircleCollider>(4.0f);
    // The pieces keep near this radius of 1 and not the bowl's 4. The bowls must exist before the
    // view mode changes.
    bowl.AddChild("DecoArea").Add<CircleCollider>(1.0f);
    slimer.SetViewMode(SlimeViewMode::CircleBowl);
    slimer.Init();
    EXPECT_NEAR(FarthestPiece().x, 1.6, 0.2);
    EXPECT_NEAR(FarthestPiece().y, 1.4, 0.2);
}

TEST_F(DecorationsTest, APieceRidesTiltsAndStretchesWithItsCell) {
    DecoElement kind = Kind(1);
    kind.allowChild3dRotation = kind.allowChildStretch = true;
    kind.childHeight = 0.3f;
    Object& object = decorations.SlimeChildren().AddChild("Piece");
    const int vertex = Grid::Vi(17, 20);
    // Set by hand rather than placed by chance, so that the piece's vertex is known.
    decorations.SetCurChildren({ChildSlime::Piece(object, vertex, kind)});
    slimer.Parameters().physicsSpeed = slimer.Sheet().currentPhysicsSpeed = 0;
    RunFrames();
    const Vec3 start = object.WorldPosition();
    EXPECT_NEAR(start.z, slimer.Sheet().Position(vertex).z - 0.525f, 0.06);

    Drag(OnScreen({0, 0}), OnScreen({1, 0}));
    RunFrames(60);
    EXPECT_GT(object.WorldPosition().x, start.x + 0.02f);
    EXPECT_GT(object.localScale.x, 1.1f * object.localScale.y);
    // Below 0.99 the piece leans by more than about 8 degrees.
    EXPECT_LT((object.localRotation * Vec3(0, 0, 1)).z, 0.99f);
}

TEST_F(DecorationsTest, APreviewJoinsOrReplacesTheLastKind) {
    const auto names = [this] {
        std::string joined;
        for (const DecoElement& kind : decorations.decoData) joined += kind.decoName;
        return joined;
    };
    decorations.ApplyChildrenTemp({.decoData = {{.decoName = "a"}}});
    decorations.ApplyChildrenTemp({.decoData = {{.decoName = "b"}}});
    EXPECT_EQ(names(), "b");
    // An index past the last kind makes the preview join the list; at an existing kind it replaces
    // that one, as "b" did with "a".
    decorations.currentDecoIndex = 1;
    decorations.ApplyChildrenTemp({.decoData = {{.decoName = "c"}}});
    EXPECT_EQ(names(), "bc");
}

}  // namespace
}  // namespace quelmora
