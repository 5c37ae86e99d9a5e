#pragma once

#include "platform/desktop/storage/picture_folder.h"
#include "platform/desktop/system/process_runner.h"
#include "platform/support/answer_queue.h"
#include "platform/wallpaper.h"

namespace quelmora {

/// Sets the wallpaper with the tools of GNOME, Cinnamon, MATE, KDE or LXQt.
class DesktopWallpaper : public Wallpaper {
public:
    /// `desktop` is the value of XDG_CURRENT_DESKTOP.
    DesktopWallpaper(PictureFolder pictures, std::string desktop)
        : pictures(std::move(pictures)), desktop(std::move(desktop)) {}

    bool IsSupported() const override;
    void Set(ByteView png, std::function<void(bool success)> done) override;

    void Poll() override;

private:
    /// The first decides success; the others are for the dark theme and the lock screen, which may not exist.
    std::vector<Command> CommandsFor(const std::filesystem::path& picture) const;

    PictureFolder pictures;
    std::string desktop;
    ProcessRunner processes;
    AnswerQueue queue;
};

}  // namespace quelmora
