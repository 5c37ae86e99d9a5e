#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace quelmora {

struct DesktopOptions {
    std::filesystem::path dataFolder;  ///< empty: the user's XDG data folder
    bool isDeveloper = false;
    std::optional<int> tappedNotification;
    std::string link;
};

/// Opens the window. Throws a message for the player when the game can't run here.
std::unique_ptr<Platform> MakeDesktopPlatform(const DesktopOptions& options);

}  // namespace quelmora
