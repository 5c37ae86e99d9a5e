/*
 * Loads the remote configuration from its file if there is one; an exception on the way is logged
 * and goes no further, so start and resume carry on.
 */
#include "platform/desktop/storage/file_remote_config.h"

#include "platform/support/log.h"

namespace quelmora {

void FileRemoteConfig::Fetch() {
    const std::string path = files.PersistentFolder() + "remote_config.json";
    try {
        if (files.Exists(path)) Load(AsText(files.Read(path)));
    } catch (const std::exception& error) {
        Log::Warning("Ignoring {}: {}", path, error.what());
    }
}

}  // namespace quelmora
