#pragma once

#include "platform/desktop/storage/picture_folder.h"
#include "platform/share_sheet.h"
#include "platform/support/answer_queue.h"

namespace quelmora {

/// A desktop has no share sheet: the text goes on the clipboard, and the picture among the player's pictures.
class DesktopShareSheet : public ShareSheet {
public:
    using CopyText = std::function<bool(const std::string&)>;

    DesktopShareSheet(const Files& files, PictureFolder pictures, CopyText copyText)
        : files(files), pictures(std::move(pictures)), copyText(std::move(copyText)) {}

    void Share(const ShareRequest& request, std::function<void(const ShareResult&)> done) override {
        queue.Post(done, HandOver(request));
    }

    void Poll() override { queue.Deliver(); }

private:
    ShareResult HandOver(const ShareRequest& request);
    std::filesystem::path SaveCopyOf(const std::string& file);

    const Files& files;
    PictureFolder pictures;
    CopyText copyText;
    AnswerQueue queue;
};

}  // namespace quelmora
