#pragma once

#include <string>

namespace quelmora {

/// The link to a packaged slime as a friend would send it, under that identifier.
std::string SampleGiftLink(const std::string& slimeName, const std::string& uuid);

}  // namespace quelmora
