#pragma once

#include "platform/desktop/storage/picture_folder.h"
#include "platform/desktop/system/process_runner.h"
#include "platform/photo_gallery.h"
#include "platform/support/answer_queue.h"

namespace quelmora {

/// Picks through the desktop's file dialog, or takes a file that is dropped on the window meanwhile.
class DesktopGallery : public PhotoGallery {
public:
    /// Shows a line to the player until it is called with an empty one.
    using ShowHint = std::function<void(const std::string&)>;

    DesktopGallery(PictureFolder pictures, ShowHint showHint)
        : pictures(std::move(pictures)), showHint(std::move(showHint)) {}
    ~DesktopGallery() override { dialogs.StopAll(); }

    Permission Pick(const std::string& title, const std::string& mimeTypes, Picked picked) override;
    bool IsPicking() const override { return waiting != nullptr; }
    bool CanPickSeveralKinds() const override { return true; }

    Permission Save(ByteView picture, const std::string& album, const std::string& fileName, Saved saved) override;

    void OnFileDropped(const std::string& path) { FinishPicking(path); }

    /// Where there is no dialog to cancel, going on with the game does it.
    void OnWindowPressed();

    void Poll() override;

private:
    void FinishPicking(const std::string& path);

    PictureFolder pictures;
    ShowHint showHint;
    Picked waiting;
    bool hasDialog = false;
    ProcessRunner dialogs;
    AnswerQueue queue;
};

}  // namespace quelmora
