#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/ui/typeset/font.h"
#include "play/device/scripted_device.h"

namespace quelmora {

namespace {

/// What the heap holds, the blocks that it maps by themselves included.
double AllocatedMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// Opening the font for the first text, with a Latin letter, and with a Chinese one, which reads the large face
/// for Chinese, Japanese and Korean as well. Also what the font then holds.
void OpenFont(benchmark::State& state) {
    const ScriptedDevice device{{.hasGraphics = false}};
    const char32_t first = state.range(0) == 0 ? U'a' : U'柠';
    double added = 0;
    for ([[maybe_unused]] auto turn : state) {
        const double before = AllocatedMegabytes();
        std::unique_ptr<Font> font = Font::LoadPackaged();
        benchmark::DoNotOptimize(font->Advance(first));
        state.PauseTiming();
        added = AllocatedMegabytes() - before;
        font.reset();
        state.ResumeTiming();
    }
    state.counters["held_mb"] = added;
}
BENCHMARK(OpenFont)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace quelmora
