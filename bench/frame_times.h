/*
 * Turns a list of frame times into the median, 99th percentile and worst counters of a benchmark.
 */
#pragma once

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace quelmora {

inline void ReportFrameTimes(benchmark::State& state, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    // Picks by position in the sorted list, rounding down: of 20 times, 99 gives index 19 * 99 /
    // 100 = 18, the second slowest. The list must not be empty, or at() throws.
    const auto percentile = [&](std::size_t percent) {
        return milliseconds.at((milliseconds.size() - 1) * percent / 100);
    };
    state.counters["median_ms"] = percentile(50);
    state.counters["p99_ms"] = percentile(99);
    state.counters["worst_ms"] = percentile(100);
}

}  // namespace quelmora
