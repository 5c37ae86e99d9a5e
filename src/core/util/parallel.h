#pragma once

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace quelmora {

/// Calls `work(first, last)` on slices that together cover 0 to `count`, some of them on other threads, and returns
/// once all are done. For work on every texel of a texture, which would otherwise hold up the frame that needs it.
/// `work` must touch nothing but its own slice.
template <class Work>
void ForEachSlice(std::size_t count, Work work) {
    constexpr std::size_t SMALLEST_SLICE = 16384;
    constexpr std::size_t MOST_SLICES = 8;
    const std::size_t cores = std::thread::hardware_concurrency();
    const std::size_t slices = std::clamp<std::size_t>(std::min(count / SMALLEST_SLICE, cores), 1, MOST_SLICES);
    const auto bound = [&](std::size_t slice) { return count * slice / slices; };

    std::vector<std::jthread> helpers;
    helpers.reserve(slices - 1);
    for (std::size_t slice = 1; slice < slices; ++slice) {
        try {
            helpers.emplace_back(work, bound(slice), bound(slice + 1));
        } catch (const std::system_error&) {  // out of threads: this one does it
            work(bound(slice), bound(slice + 1));
        }
    }
    work(std::size_t{0}, bound(1));
}

}  // namespace quelmora
