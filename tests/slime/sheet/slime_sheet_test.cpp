/*
 * Drives a SlimeSheet directly, with no screen or scene: strokes go in through Frame, bubbles
 * through Bubble with a rigged Chance, and positions, velocities and flags are read back. Vertices
 * lie 0.25 apart, with (20, 20) at the middle. The BubbleRing tests call AddBubb and SetBubble
 * without a sheet. The last tests feed in extreme parameters and a NaN, and expect finite numbers
 * or a sheet at rest.
 */
#include <cmath>
#include <memory>

#include <gmock/gmock.h>

#include "slime/sheet/bubbles.h"
#include "slime/sheet/slime_sheet.h"
#include "support/test_chance.h"

namespace quelmora {
namespace {

using Grid::Vi;

constexpr int MIDDLE = Vi(Grid::X_MID, Grid::Y_MID);

class SheetTest : public testing::Test {
protected:
    // Runs one whole frame and returns the summed speed. With several strokes, outcome holds that
    // of the last one; with none it keeps its earlier value.
    float Frame(std::initializer_list<Stroke> strokes = {}) {
        sheet.BeginFrame();
        for (const Stroke& stroke : strokes) outcome = sheet.Touch(stroke);
        return sheet.Step();
    }

    /// Tries for a bubble at (cell, cell).
    bool Bubble(int cell, bool isInSight = true) {
        sheet.parameters.bubbleFrequency = 1;
        const Chance rigged{.integer = [cell](int, int) { return cell; }};
        return sheet.CreateBubbleEffect(rigged, [isInSight](Vec3) { return isInSight; }).has_value();
    }

    SlimeSheet sheet;
    StrokeOutcome outcome;
};

TEST_F(SheetTest, AnOrdinaryBubbleRisesAndFlattensByItself) {
    sheet.parameters.velocityDecay = 0.1f;
    ASSERT_TRUE(Bubble(20));
    EXPECT_EQ(sheet.Position(MIDDLE).z, -2.5f);
    EXPECT_EQ(sheet.Position(Vi(19, 20)), Vec3(-0.25f, 0, 0.5f));
    // Diagonal neighbours are drawn 12 percent towards the middle, 0.25 * 0.88 = 0.22, and get 0.6
    // of the straight neighbour's 0.5, hence 0.3.
    EXPECT_LT(glm::distance(sheet.Position(Vi(21, 21)), Vec3(0.22f, 0.22f, 0.3f)), 1e-6);
    EXPECT_TRUE(Bubble(21)) << "it blocks no other";

    for (int frame = 0; frame < 200; ++frame) Frame();
    EXPECT_NEAR(sheet.Position(MIDDLE).z, Grid::RestPosition(20, 20).z, 0.1);
}

TEST_F(SheetTest, AStickyBubbleStaysUntilAFingerPressesItsMiddle) {
    sheet.parameters = {.velocityDecay = 0.1f, .physicsSpeed = 0.5f, .isStickyBubble = true};
    sheet.currentPhysicsSpeed = 0.5f;
    ASSERT_TRUE(Bubble(20));
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_EQ(sheet.Velocity(MIDDLE), Vec3(0));

    const Vec2 top = sheet.Position(MIDDLE);
    const Vec2 beside = top + Vec2(1.1f, 0);
    // A finger that lifts on the top and one that presses 1.1 to the side both leave the bubble at
    // its full -3.
    for (const Stroke harmless : {Stroke{top, top, true}, Stroke{beside, beside}}) {
        Frame({harmless});
        EXPECT_FALSE(outcome.poppedAt);
        EXPECT_EQ(sheet.Position(MIDDLE).z, -3);
    }

    Frame({{top, top}});
    EXPECT_TRUE(outcome.poppedAt);
    // Popping frees the neighbour too, not just the middle that was pressed.
    EXPECT_FALSE(sheet.VecData(Vi(21, 21)).isBubble);
    for (int frame = 0; frame < 200; ++frame) Frame();
    EXPECT_GT(sheet.Position(MIDDLE).z, -1);
}

TEST_F(SheetTest, BubblesKeepClearOfOthersOfFingersAndOfWhatIsOutOfSight) {
    sheet.parameters.isStickyBubble = true;
    EXPECT_FALSE(Bubble(10, false));
    ASSERT_TRUE(Bubble(10));
    // Four cells away in both directions is too close to a sticky bubble, five is enough.
    EXPECT_FALSE(Bubble(14));
    EXPECT_TRUE(Bubble(15));

    sheet.BeginFrame();
    // Cell 30 lies at (30 - 20) * 0.25 = 2.5 on both axes, right under this finger.
    sheet.Touch({{2.5f, 2.5f}, {2.5f, 2.5f}});
    EXPECT_FALSE(Bubble(30));
}

TEST_F(SheetTest, BubblesComeAtTheirFrequency) {
    const Chance chance = SeededChance();
    for (const auto& [frequency, expected] : {std::pair{0.0f, 0}, {0.9f, 200}, {0.997f, 5000}, {1e30f, 5000}}) {
        sheet.parameters.bubbleFrequency = frequency;
        int count = 0;
        for (int frame = 0; frame < 5000; ++frame)
            count += sheet.CreateBubbleEffect(chance, [](Vec3) { return true; }).has_value();
        // The counts 0 and 5000 must be exact. At 0.9 one try in 25 succeeds; the standard
        // deviation is then about 14, so 40 allows for nearly three of them.
        EXPECT_NEAR(count, expected, expected == 200 ? 40 : 0) << frequency;
    }
}

TEST(BubbleRing, ListsEveryMirrorImage) {
    std::vector<int> ring;
    AddBubb(ring, 100, 1, 0);
    // A step of one row is 41. With dy at 0, two mirror images coincide, so 99 and 59 appear
    // twice.
    EXPECT_THAT(ring, testing::ElementsAre(101, 99, 99, 141, 59, 59));
    EXPECT_THROW(AddBubb(ring, 100, 0, 1), std::invalid_argument);
}

TEST(BubbleRing, EachRingAroundTheMiddleSinksByItsOwnShare) {
    constexpr int X = 20, Y = 20;
    constexpr float HEIGHT = 0.5f;
    const Vec3 middle = Grid::RestPosition(X, Y);
    struct Case {
        int dx, dy;
        float share;  ///< of the height
        bool isDrawnIn;
    };
    for (const auto& [dx, dy, share, isDrawnIn] :
         {Case{1, 0, 1, false}, Case{1, 1, 0.6f, true}, Case{2, 0, 0.4f, false}, Case{2, 2, 0.4f, false},
          Case{2, 1, 0.3f, true}, Case{-1, 3, 0.3f, true}}) {
        // Each case needs new vertices, since SetBubble marks a vertex as fixed and then passes
        // over it.
        auto vertices = std::make_unique<SheetVertices>();
        const int i = Vi(X + dx, Y + dy);
        const Vec3 rest = Grid::RestPosition(X + dx, Y + dy);
        vertices->positions[i] = ToFloat4(rest);
        vertices->positions[Vi(X, Y)] = ToFloat4(middle);
        SetBubble(*vertices, i, X, Y, HEIGHT, true);

        const Vec3 shaped = ToVec3(vertices->positions[i]);
        EXPECT_FLOAT_EQ(shaped.z, share * HEIGHT) << dx << ", " << dy;
        const Vec2 expected = isDrawnIn ? Lerp(Vec2(rest), Vec2(middle), 0.12f) : Vec2(rest);
        EXPECT_LT(glm::distance(Vec2(shaped), expected), 1e-6) << dx << ", " << dy;
        EXPECT_TRUE(vertices->vecData[i].isBubble && vertices->vecData[i].isCurrentlyFixed);

        vertices->positions[i] = ToFloat4(rest);
        SetBubble(*vertices, i, X, Y, HEIGHT, true);
        EXPECT_EQ(ToVec3(vertices->positions[i]), rest) << "a held vertex is left alone";
    }
}

TEST_F(SheetTest, OpeningPokesWobbleItAndStopSlimeMovementFlattensIt) {
    sheet.ApplyInitialForces(SeededChance());
    EXPECT_GT(Frame(), 10);

    const Vec2 place = sheet.Position(MIDDLE);
    sheet.StopSlimeMovement();
    EXPECT_EQ(sheet.Position(MIDDLE), Vec3(place, 0));
    EXPECT_EQ(Frame(), 0);
}

TEST_F(SheetTest, NoParametersTakeItBeyondFiniteNumbers) {
    const SlimeParameters wild[] = {{.velocityDecay = -5},        {.stretchFactor = 40}, {.tightnessFactor = -3e38f},
                                    {.physicsSpeed = 3e38f},      {.fingerRadius = 0},   {.fingerPressStrength = 3e38f},
                                    {.materialStickiness = 3e38f}};
    for (const SlimeParameters& parameters : wild) {
        SCOPED_TRACE(&parameters - wild);
        sheet.Reset();
        sheet.parameters = parameters;
        sheet.currentPhysicsSpeed = parameters.physicsSpeed;
        for (int frame = 0; frame < 60; ++frame) {
            float sum = Frame({{{0, 0}, {0.3f, 0.2f}, frame % 5 == 4}});
            // A single NaN or infinity in any position spoils the sum, so one check covers the
            // whole sheet.
            for (int i = 0; i < Grid::VERTEX_COUNT; ++i) sum += glm::length(sheet.Position(i));
            ASSERT_TRUE(std::isfinite(sum));
        }
    }
}

TEST_F(SheetTest, ASheetThatBlowsUpGoesBackToRest) {
    // The step that meets the NaN reports a speed of 0 and puts the sheet back at rest.
    sheet.Poke(20, 20, {NAN, 0, 0});
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(sheet.Position(MIDDLE), Grid::RestPosition(20, 20));
    EXPECT_EQ(sheet.Velocity(MIDDLE), Vec3(0));
}

}  // namespace
}  // namespace quelmora
