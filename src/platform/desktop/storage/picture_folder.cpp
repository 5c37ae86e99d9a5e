/*
 * Writes a picture to an album folder under the root, after reducing both names to single path
 * components and finding a file name that is free.
 */
#include "platform/desktop/storage/picture_folder.h"

#include <algorithm>

#include "platform/photo_gallery.h"
#include "platform/support/log.h"

namespace quelmora {

namespace fs = std::filesystem;

namespace {

/// A name that can't lead out of its folder.
std::string PlainName(std::string name) {
    // "../me" becomes ".._me" and then "_.._me"; an empty name becomes "_".
    std::replace(name.begin(), name.end(), '/', '_');
    return name.empty() || name.starts_with('.') ? "_" + name : name;
}

std::string WithoutPictureEnding(const std::string& name) {
    return PhotoGallery::KindOf(name) == MediaKind::Image ? fs::path(name).stem().string() : name;
}

}  // namespace

fs::path PictureFolder::Save(ByteView picture, const std::string& album, const std::string& fileName) const {
    const fs::path folder = root / PlainName(album);
    const std::string stem = WithoutPictureEnding(PlainName(fileName));
    // JPEG data starts with these two bytes; other data is taken for PNG.
    const char* ending = AsText(picture).starts_with("\xFF\xD8") ? ".jpg" : ".png";

    fs::path path = folder / (stem + ending);
    // With "cat.png" and "cat (2).png" taken, the result is "cat (3).png".
    for (int number = 2; files.Exists(path); ++number) path = folder / fmt::format("{} ({}){}", stem, number, ending);
    try {
        files.CreateFolder(folder);
        files.Write(path, picture);
        return path;
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        return {};
    }
}

}  // namespace quelmora
