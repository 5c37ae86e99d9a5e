#pragma once

#include <filesystem>
#include <string>

namespace quelmora {

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUriSegment(const std::string& text);

std::string FileUri(const std::filesystem::path& absolutePath);

}  // namespace quelmora
