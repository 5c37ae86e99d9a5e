#pragma once

#include <string_view>

#include "bake/job.h"

namespace quelmora {

Bytes ReadFile(const Path& file);

/// Makes the folders above it. A reader sees the old file or the new one, never half of either.
void WriteFile(const Path& file, ByteView content);

/// The files at any depth whose names end so, sorted. A missing folder has none.
std::vector<Path> FilesUnder(const Path& folder, std::string_view ending = {});

}  // namespace quelmora
