/*
 * Sorts a path into image, video or other by its extension in lower case, without opening the
 * file: "Clip.MP4" is a video, "notes" is other.
 */
#include "platform/photo_gallery.h"

#include <cctype>
#include <filesystem>

namespace quelmora {

MediaKind PhotoGallery::KindOf(const std::string& path) {
    std::string ending = std::filesystem::path(path).extension();
    // `tolower` is undefined for negative values, which bytes beyond ASCII have where `char` is
    // signed.
    for (char& letter : ending) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));

    if (ending == ".png" || ending == ".jpg" || ending == ".jpeg") return MediaKind::Image;
    if (ending == ".mp4" || ending == ".mov" || ending == ".mkv" || ending == ".webm") return MediaKind::Video;
    return MediaKind::Other;
}

}  // namespace quelmora
