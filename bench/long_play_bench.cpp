#include <benchmark/benchmark.h>

#include "support/long_play.h"

namespace quelmora {

namespace {

void Report(benchmark::State& state, const std::string& when, const Census& census) {
    state.counters["heap_mb_" + when] = static_cast<double>(census.heapBytes) / (1 << 20);
    state.counters["textures_" + when] = census.textures;
    state.counters["objects_" + when] = census.objects;
}

/// At least an hour of game time with 200 changes of slime, counted after the first 20 and after the last.
void HourOfPlay(benchmark::State& state) {
    constexpr int ROUNDS = 10;
    constexpr int SLIMES = 20;
    constexpr double SECONDS_EACH = 18;
    Log::SetConsoleLevel(LogLevel::Error);
    Player player;
    player.Run("set-int OnBoardComplete 1");
    for ([[maybe_unused]] auto turn : state) {
        Report(state, "first", PlayRound(player, SLIMES, SECONDS_EACH));
        for (int round = 2; round <= ROUNDS; ++round) Report(state, "last", PlayRound(player, SLIMES, SECONDS_EACH));
    }
    player.Finish();
}
BENCHMARK(HourOfPlay)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

}  // namespace quelmora
