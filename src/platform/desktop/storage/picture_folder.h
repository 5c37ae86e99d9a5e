#pragma once

#include <filesystem>
#include <string>

#include "platform/files.h"

namespace quelmora {

/// The player's pictures, in albums.
class PictureFolder {
public:
    PictureFolder(Files& files, std::filesystem::path root) : files(files), root(std::move(root)) {}

    /// Saves a PNG or JPEG with the ending that suits its bytes, numbering a name that is taken, and returns the
    /// path. Empty after a failure, which is logged.
    std::filesystem::path Save(ByteView picture, const std::string& album, const std::string& fileName) const;

private:
    Files& files;
    std::filesystem::path root;
};

}  // namespace quelmora
