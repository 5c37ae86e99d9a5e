#pragma once

#include <filesystem>
#include <string>

namespace quelmora {

/// Empty when the variable isn't set.
std::string Environment(const char* name);

/// Quelmora's folder in the XDG data folder.
std::filesystem::path UserDataFolder();

std::filesystem::path UserPicturesFolder();

}  // namespace quelmora
