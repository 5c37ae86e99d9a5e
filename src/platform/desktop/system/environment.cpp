/*
 * Finds the user's folders from environment variables, with the XDG defaults under the home folder
 * as fallback. The paths are only worked out here: nothing creates the folders or checks that they
 * exist.
 */
#include "platform/desktop/system/environment.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace quelmora {

namespace fs = std::filesystem;

namespace {

fs::path HomeFolder() {
    // An empty HOME counts as unset. Then the user database decides, and without an entry there,
    // the current folder.
    if (const std::string home = Environment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

fs::path XdgFolder(const char* variable, const char* defaultUnderHome) {
    const fs::path chosen = Environment(variable);
    // An unset variable gives an empty path, which isn't absolute either, so unset and relative
    // values both lead to the default.
    return chosen.is_absolute() ? chosen : HomeFolder() / defaultUnderHome;
}

}  // namespace

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share") / "quelmora"; }

fs::path UserPicturesFolder() {
    constexpr std::string_view KEY = "XDG_PICTURES_DIR=";
    constexpr std::string_view HOME = "$HOME/";

    std::ifstream userFolders(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (!line.starts_with(KEY)) continue;
        std::string folder;
        // Takes off the quotes and resolves backslashes, so a folder's name may contain blanks.
        std::istringstream(line.substr(KEY.size())) >> std::quoted(folder);
        // The prefix goes with its slash, as joining an absolute path would replace the home
        // folder. With the home /home/me, "$HOME/Bilder" becomes /home/me/Bilder.
        if (folder.starts_with(HOME)) return HomeFolder() / folder.substr(HOME.size());
        if (folder.starts_with('/')) return folder;
    }
    return XdgFolder("XDG_PICTURES_DIR", "Pictures");
}

}  // namespace quelmora
