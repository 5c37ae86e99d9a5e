#pragma once

#include <string>

#include "platform/app_config.h"
#include "platform/files.h"

namespace quelmora {

/// The defaults, overridden by the JSON file if there is one. Throws a message that names a bad key.
AppConfig ReadConfigFile(const Files& files, const std::string& path);

}  // namespace quelmora
