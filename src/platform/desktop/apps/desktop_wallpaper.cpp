/*
 * CommandsFor maps the desktop's name and a picture to command lines. Set saves the picture,
 * starts those commands and posts the answer to the queue, which Poll delivers after it has polled
 * the processes.
 */
#include "platform/desktop/apps/desktop_wallpaper.h"

#include "platform/desktop/apps/uri.h"

namespace quelmora {

bool DesktopWallpaper::IsSupported() const {
    // The picture can be left empty, since only the first command's program name is looked at.
    const std::vector<Command> commands = CommandsFor({});
    return !commands.empty() && ProcessRunner::IsInstalled(commands.front().front());
}

void DesktopWallpaper::Set(ByteView png, std::function<void(bool)> done) {
    // Desktops keep only the path, and notice only a new one.
    const std::filesystem::path picture = IsSupported() ? pictures.Save(png, "Quelmora", "Wallpaper") : "";
    // Covers both an unsupported desktop and a picture that could not be saved.
    if (picture.empty()) return queue.Post(done, false);

    const std::vector<Command> commands = CommandsFor(picture);
    const auto report = [this, done](const ProcessResult& result) { queue.Post(done, result.success); };
    // When the first tool does not start, report is called here with an empty result, so that done
    // still gets an answer.
    if (!processes.Start(commands.front(), report)) return report({});
    for (const Command& extra : std::span(commands).subspan(1)) processes.Start(extra);
}

void DesktopWallpaper::Poll() {
    processes.Poll();
    queue.Deliver();
}

std::vector<Command> DesktopWallpaper::CommandsFor(const std::filesystem::path& picture) const {
    // Searches for a part of the value, because it can be a list or carry a prefix: "ubuntu:GNOME"
    // and "X-Cinnamon" both match. If several names match, the first check below wins.
    const auto isOn = [this](const char* name) { return desktop.find(name) != std::string::npos; };
    const std::string uri = FileUri(picture);

    if (isOn("Cinnamon")) return {{"gsettings", "set", "org.cinnamon.desktop.background", "picture-uri", uri}};
    if (isOn("MATE")) return {{"gsettings", "set", "org.mate.background", "picture-filename", picture}};
    if (isOn("KDE")) return {Command{"plasma-apply-wallpaperimage", picture}};
    if (isOn("LXQt")) return {{"pcmanfm-qt", "--set-wallpaper", picture}};
    if (isOn("GNOME") || isOn("Unity")) {
        return {{"gsettings", "set", "org.gnome.desktop.background", "picture-uri", uri},
                {"gsettings", "set", "org.gnome.desktop.background", "picture-uri-dark", uri},
                {"gsettings", "set", "org.gnome.desktop.screensaver", "picture-uri", uri}};
    }
    return {};
}

}  // namespace quelmora
