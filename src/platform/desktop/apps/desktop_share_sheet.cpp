/*
 * HandOver copies the text and saves the picture first, then chooses the outcome and message from
 * what worked.
 */
#include "platform/desktop/apps/desktop_share_sheet.h"

#include "platform/support/log.h"

namespace quelmora {

ShareResult DesktopShareSheet::HandOver(const ShareRequest& request) {
    using enum ShareResult::Outcome;
    const bool isCopied = !request.text.empty() && copyText(request.text);
    const bool isLink = request.text.find("://") != std::string::npos;
    const std::filesystem::path album = request.file.empty() ? "" : SaveCopyOf(request.file).parent_path();
    // An album at /home/a/Pictures/Quelmora is shown as "Pictures/Quelmora".
    const std::string place = album.parent_path().filename() / album.filename();

    // A link is what the friend needs; any other text is only the picture's caption.
    if (isLink && isCopied) {
        const std::string aside = album.empty() ? "" : " Picture saved in " + place;
        return {Shared, "clipboard", "Link copied. Paste it to a friend!" + aside};
    }
    // A link that could not be copied skips this too and ends as not shared, even when the picture
    // was saved.
    if (!isLink && !album.empty()) return {Shared, "pictures", "Picture saved in " + place};
    // A copied caption does not count when there was a picture that could not be saved.
    if (isCopied && request.file.empty()) return {Shared, "clipboard", "Copied to the clipboard"};
    return {NotShared, "", "Unable To Share"};
}

std::filesystem::path DesktopShareSheet::SaveCopyOf(const std::string& file) {
    try {
        return pictures.Save(files.Read(file), "Quelmora", "Shared slime");
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        // The empty path leaves the album empty, which HandOver treats as no saved picture.
        return {};
    }
}

}  // namespace quelmora
