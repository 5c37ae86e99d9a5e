/*
 * Counts the visits to each index to show that the slices neither overlap nor leave gaps.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "core/util/parallel.h"

namespace quelmora {
namespace {

TEST(ForEachSlice, CoversEveryIndexOnce) {
    for (const std::size_t count : std::vector<std::size_t>{0, 1, 16383, 16384 * 3 + 7, 1 << 20}) {
        // Atomic, because slices may run at the same time and a plain counter could lose a visit.
        std::vector<std::atomic<int>> visits(count);
        ForEachSlice(count, [&](std::size_t first, std::size_t last) {
            for (std::size_t i = first; i < last; ++i) ++visits[i];
        });
        EXPECT_TRUE(std::ranges::all_of(visits, [](const std::atomic<int>& n) { return n == 1; })) << count;
    }
}

}  // namespace
}  // namespace quelmora
