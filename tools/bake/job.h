#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/support/bytes.h"

namespace quelmora {

using Path = std::filesystem::path;

/// One piece of baking. It runs when an output is missing, or when its inputs or its step's code have changed.
struct Job {
    /// Files under the output folder, such as "UI/coin.png". No two jobs share one.
    std::vector<std::string> outputs;

    /// Files or whole folders. Only their names and content count, not their times.
    std::vector<Path> inputs;

    /// Returns the content of each output, in order. Throws to fail the bake.
    std::function<std::vector<Bytes>()> make;

    /// Such jobs run last, one at a time on the main thread, and may read what the others baked.
    bool usesGame = false;
};

}  // namespace quelmora
