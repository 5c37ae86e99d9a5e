/*
 * Pick keeps the callback and starts a file dialog. The dialog's answer, a dropped file, a press
 * on the window when there is no dialog, and a new Pick all end in FinishPicking, which posts the
 * path to the queue for Poll to deliver. An empty path means that nothing was picked.
 */
#include "platform/desktop/apps/desktop_gallery.h"

#include <utility>

namespace quelmora {

namespace {

std::string FilePatterns(const std::string& mimeTypes) {
    const auto wants = [&](const char* type) { return mimeTypes.find(type) != std::string::npos; };
    std::string patterns;
    if (wants("image/*") || wants("image/png")) patterns += " *.png *.PNG";
    if (wants("image/*") || wants("image/jpeg")) patterns += " *.jpg *.JPG *.jpeg *.JPEG";
    if (wants("video/")) patterns += " *.mp4 *.mov *.mkv *.webm";
    // Drops the leading space: "image/png" gives "*.png *.PNG".
    return patterns.empty() ? "*" : patterns.substr(1);
}

}  // namespace

Permission DesktopGallery::Pick(const std::string& title, const std::string& mimeTypes, Picked picked) {
    // Answers a pick that is still open before its callback is overwritten.
    FinishPicking("");
    waiting = std::move(picked);

    const std::string patterns = FilePatterns(mimeTypes);
    const auto answer = [this](const ProcessResult& result) { FinishPicking(result.success ? result.output : ""); };
    // kdialog is tried only when zenity does not start.
    hasDialog =
        dialogs.Start({"zenity", "--file-selection", "--title=" + title, "--file-filter=" + patterns}, answer) ||
        dialogs.Start({"kdialog", "--title", title, "--getopenfilename", ".", patterns}, answer);
    if (!hasDialog) showHint("Drop a picture on this window");
    return Permission::Granted;
}

void DesktopGallery::OnWindowPressed() {
    if (!hasDialog) FinishPicking("");
}

void DesktopGallery::FinishPicking(const std::string& path) {
    if (!IsPicking()) return;
    dialogs.StopAll();
    showHint("");
    // The exchange empties the callback, so a second ending stops at the check above and the pick
    // is answered once.
    queue.Post(std::exchange(waiting, nullptr), path);
}

Permission DesktopGallery::Save(ByteView picture, const std::string& album, const std::string& fileName, Saved saved) {
    const std::string path = pictures.Save(picture, album, fileName);
    queue.Post(saved, !path.empty(), path);
    return Permission::Granted;
}

void DesktopGallery::Poll() {
    dialogs.Poll();
    queue.Deliver();
}

}  // namespace quelmora
