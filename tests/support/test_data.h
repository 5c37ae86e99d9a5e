#pragma once

#include <filesystem>
#include <string_view>

namespace quelmora {

/// A file or folder under tests/data.
std::filesystem::path TestData(std::string_view relativePath);

}  // namespace quelmora
