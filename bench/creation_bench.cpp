/*
 * Plays scripted taps through the making of a slime and reports how long the frames took.
 * MeasureFrames runs an opening script, notes how many frame times it left behind, runs the
 * measured script and reports only the times after that mark. One benchmark measures the choices
 * themselves; the other moves them into the opening and measures just the tap on the done button
 * and the second after it.
 */
#include "frame_times.h"
#include "platform/support/log.h"
#include "play/player.h"

namespace quelmora {

namespace {

constexpr const char* OPENING = "wait 2\ntap CreateButton\nwait 1\nframe-times\nwait 1";
constexpr const char* STIRS = R"(tap CreateProtoButton-Fluffy
    stir-until shown CreateColorPanel
    wait 0.5
    tap CreateProtoColorButton-Red
    stir-until shown CreateChildrenPanel
    wait 0.5
    tap CreateDecoButton-Hearts
    wait 0.5
    tap ChildColorDoneButton
    stir-until shown CreateChildrenPanel
    wait 0.5
    tap CreateDecoButton-Stars
    wait 0.5
    tap ChildColorDoneButton
    stir-until shown CreateDonePanel)";

void MeasureFrames(benchmark::State& state, const std::string& before, const std::string& measured) {
    Log::SetConsoleLevel(LogLevel::Error);
    Player player;
    player.Run(before);
    // The player's list of frame times also holds those of the opening, so their count marks where
    // the measured ones start.
    const std::size_t skipped = player.FrameMilliseconds().size();
    for ([[maybe_unused]] auto turn : state) player.Run(measured);
    ReportFrameTimes(state, {player.FrameMilliseconds().begin() + skipped, player.FrameMilliseconds().end()});
}

void CreationStirs(benchmark::State& state) { MeasureFrames(state, OPENING, STIRS); }
BENCHMARK(CreationStirs)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void DoneButtonToPlay(benchmark::State& state) {
    // STIRS goes into the opening here, and the two seconds of waiting keep its last frames out of
    // the figures.
    MeasureFrames(state, fmt::format("{}\n{}\nwait 2", OPENING, STIRS), "tap CreateDoneButton\nwait 1");
}
BENCHMARK(DoneButtonToPlay)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace quelmora
