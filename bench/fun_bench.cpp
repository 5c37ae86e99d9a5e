/*
 * Plays scripted activities of the fun area and reports the frame times of one stretch of each.
 * Every capture gives an opening, which brings the activity up, and a measured script, whose
 * frames alone are reported.
 */
#include "frame_times.h"
#include "play/player.h"

namespace quelmora {

namespace {

/// Times `measured` alone, after an opening from the fun area that is drawn too.
void TimeActivity(benchmark::State& state, const char* opening, const char* measured) {
    Log::SetConsoleLevel(LogLevel::Error);
    Player player;
    player.Run("frame-times\nwait 2\ntap MainFunBtn");
    player.Run(opening);
    const std::vector<double>& frames = player.FrameMilliseconds();
    // A count stays valid while the vector grows under the measured script, where an iterator
    // might not. The reference above sees the times that are added.
    const auto skipped = std::ssize(frames);
    for ([[maybe_unused]] auto turn : state) player.Run(measured);
    ReportFrameTimes(state, {frames.begin() + skipped, frames.end()});
}
BENCHMARK_CAPTURE(TimeActivity, Painting, "tap ColorizeButton\nwait 1", "stir 10")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TimeActivity, Guessing, "tap GuessButton\nwait 1\ntap GuessColor1", "stir 20")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The stirring belongs to the opening, so only finishing the picture and the second after it are
// measured.
BENCHMARK_CAPTURE(TimeActivity, FinishedPicture, "tap ColorizeButton\nwait 1\nstir 2", "tap ColorizeDoneButton\nwait 1")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace quelmora
