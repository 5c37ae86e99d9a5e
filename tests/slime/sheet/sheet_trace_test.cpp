/*
 * Replays recorded gestures on a fresh SlimeSheet and compares its motion with the numbers stored
 * in the trace. ReadParameters sets the sheet up, then each frame runs BeginFrame, one Touch per
 * finger and Step, whose summed speed is checked at once. Vertex positions are compared after the
 * last frame.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "slime/sheet/slime_sheet.h"
#include "support/test_data.h"

namespace quelmora {
namespace {

using nlohmann::json;

SlimeParameters ReadParameters(const json& trace) {
    SlimeParameters parameters;
    // The present value serves as the default, so a parameter that a trace leaves out keeps the
    // one from SlimeParameters.
    const auto read = [&trace](const char* name, auto& field) { field = trace.value(name, field); };
    read("velocityDecay", parameters.velocityDecay);
    read("stretchFactor", parameters.stretchFactor);
    read("tightnessFactor", parameters.tightnessFactor);
    read("physicsSpeed", parameters.physicsSpeed);
    read("flipProtectionLevel", parameters.flipProtectionLevel);
    read("isFixedDuringSwipe", parameters.isFixedDuringSwipe);
    read("materialStickiness", parameters.materialStickiness);
    read("pokeEffect", parameters.pokeEffect);
    read("relativeMovementConstraint", parameters.relativeMovementConstraint);
    read("fingerPressStrength", parameters.fingerPressStrength);
    read("fingerRadius", parameters.fingerRadius);
    read("fingerStrength", parameters.fingerStrength);
    return parameters;
}

Vec2 ReadPoint(const json& point) { return {point[0].get<float>(), point[1].get<float>()}; }

void Replay(const json& trace) {
    SlimeSheet sheet;
    sheet.parameters = ReadParameters(trace.at("parameters"));
    // The sheet keeps its current speed apart from the parameters, so it needs the trace's value
    // as well.
    sheet.currentPhysicsSpeed = sheet.parameters.physicsSpeed;

    for (const auto& [number, frame] : trace.at("frames").items()) {
        sheet.BeginFrame();
        for (const json& finger : frame.at("fingers")) {
            sheet.Touch({ReadPoint(finger.at("last")), ReadPoint(finger.at("now")), finger.at("lifted")});
        }
        // A failed assertion leaves Replay at the first frame that differs, and the remaining
        // files are still replayed.
        ASSERT_NEAR(sheet.Step(), frame.at("summedSpeed").get<float>(), 0.01) << "frame " << number;
    }
    for (const auto& [vertex, expected] : trace.at("finalPositions").items()) {
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_NEAR(sheet.Position(std::stoi(vertex))[axis], expected[axis].get<float>(), 0.001)
                << "vertex " << vertex;
        }
    }
}

TEST(SheetTrace, EveryRecordedGestureIsReproduced) {
    int replayed = 0;
    for (const auto& file : std::filesystem::directory_iterator(TestData("sheet-traces"))) {
        if (file.path().extension() != ".json") continue;
        SCOPED_TRACE(file.path().filename());
        Replay(json::parse(std::ifstream(file.path())));
        ++replayed;
    }
    // Without this, a folder with no traces would pass.
    EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace quelmora
