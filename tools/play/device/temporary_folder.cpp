/*
 * Makes a uniquely named folder under the system's temporary directory and deletes the whole tree
 * when the object goes.
 */
#include "play/device/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace quelmora {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quelmora-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace quelmora
