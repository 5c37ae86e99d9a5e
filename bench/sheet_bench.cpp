/*
 * Times the physics step of the slime's sheet with no finger, one and five. The sheet lives
 * through all iterations, so each step goes on from the state that the last one left.
 */
#include <benchmark/benchmark.h>

#include "fast_fingers.h"
#include "slime/sheet/slime_sheet.h"

namespace quelmora {
namespace {

/// The fingers, integration and springs of one frame.
void SheetStep(benchmark::State& state) {
    SlimeSheet sheet;
    sheet.parameters = {.velocityDecay = 0.12f,
                        .physicsSpeed = 0.42f,
                        .relativeMovementConstraint = 0.13f,
                        .flipProtectionLevel = FlipProtectionLevel::Med};
    // Set by hand to the speed in the parameters, as the benchmark works on the bare sheet.
    sheet.currentPhysicsSpeed = sheet.parameters.physicsSpeed;

    int frame = 0;
    for ([[maybe_unused]] auto turn : state) {
        // Touches go in between BeginFrame and Step. Each runs from the finger's place in this
        // frame to that in the next, so successive touches join up.
        sheet.BeginFrame();
        for (int finger = 0; finger < state.range(); ++finger)
            sheet.Touch({FastFinger(finger, frame), FastFinger(finger, frame + 1)});
        benchmark::DoNotOptimize(sheet.Step());
        ++frame;
    }
}
BENCHMARK(SheetStep)->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quelmora
