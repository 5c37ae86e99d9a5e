/*
 * Builds the Platform by filling its slots with desktop implementations and connecting their
 * signals. The order matters, because later services take references to earlier ones: the clock
 * comes before the storage, the configuration is read before the adverts and the launcher use it,
 * and the window exists before the notifications and the gallery are tied to it. A data folder
 * that can't be used or a missing packaged folder throws before the window is opened.
 */
#include "platform/desktop/desktop_platform.h"

#include <fmt/core.h>

#include "platform/common/house_adverts.h"
#include "platform/desktop/apps/desktop_gallery.h"
#include "platform/desktop/apps/desktop_launcher.h"
#include "platform/desktop/apps/desktop_notifications.h"
#include "platform/desktop/apps/desktop_share_sheet.h"
#include "platform/desktop/apps/desktop_wallpaper.h"
#include "platform/desktop/storage/analytics_log.h"
#include "platform/desktop/storage/config_file.h"
#include "platform/desktop/storage/disk_files.h"
#include "platform/desktop/storage/file_remote_config.h"
#include "platform/desktop/storage/sqlite_settings.h"
#include "platform/desktop/system/curl_network.h"
#include "platform/desktop/system/desktop_info.h"
#include "platform/desktop/system/environment.h"
#include "platform/desktop/system/granted_permissions.h"
#include "platform/desktop/system/openal_output.h"
#include "platform/desktop/system/system_clock.h"
#include "platform/desktop/system/system_random.h"
#include "platform/desktop/window/desktop_window.h"
#include "platform/support/log.h"

namespace quelmora {

namespace {

// Returns the new object by its own type, so that the caller can reach what the interface lacks,
// such as Tap or OnFileDropped. The reference holds only as long as the slot keeps this object.
template <class Implementation, class Interface, class... Args>
Implementation& Install(std::unique_ptr<Interface>& slot, Args&&... args) {
    slot = std::make_unique<Implementation>(std::forward<Args>(args)...);
    return static_cast<Implementation&>(*slot);
}

/// The data folder, made where it is missing.
Files& AddFiles(Platform& platform, const std::filesystem::path& folder) {
    try {
        return Install<DiskFiles>(platform.files, folder, DiskFiles::DefaultPackagedFolder());
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        // Makes the folder readable in the message: started in /home/a, "./save" becomes
        // "/home/a/save/".
        const std::string where = (std::filesystem::absolute(folder) / "").lexically_normal();
        throw std::runtime_error(WithCause(fmt::format("Your progress can't be saved in {}", where), error.problem));
    }
}

void AddStorage(Platform& platform, const std::filesystem::path& folder) {
    Files& files = AddFiles(platform, folder);
    if (!files.Exists(files.PackagedFolder())) {
        throw std::runtime_error("Quelmora's pictures and sounds are missing from " + files.PackagedFolder());
    }
    platform.config = ReadConfigFile(files, files.PersistentFolder() + "config.json");
    Install<SqliteSettings>(platform.settings, folder, *platform.clock);
    Install<AnalyticsLog>(platform.analytics, folder, *platform.clock);
    Install<FileRemoteConfig>(platform.remote, files);
}

void AddNotifications(Platform& platform, DesktopWindow& window, std::optional<int> tapped) {
    auto& notifications = Install<DesktopNotifications>(platform.notifications, *platform.files, *platform.clock);
    // The window is captured by reference, so it must still exist whenever this signal is emitted.
    notifications.clicked.Connect([&window] { window.BringToFront(); });
    // Tap sets what OpenedFrom returns and does not emit clicked. An id that is not in the
    // schedule is logged, and the start goes on.
    if (tapped && !notifications.Tap(*tapped)) Log::Warning("No notification {} is scheduled", *tapped);
}

void AddPictureServices(Platform& platform, DesktopWindow& window) {
    const PictureFolder pictures(*platform.files, UserPicturesFolder());
    const auto showHint = [&window](const std::string& hint) { window.ShowHintInTitle(hint); };
    const auto copyText = [&window](const std::string& text) { return window.CopyText(text); };

    auto& gallery = Install<DesktopGallery>(platform.photos, pictures, showHint);
    // The window and the gallery now refer to each other: the window's signals call the gallery,
    // and the gallery's hints go to the window's title. Neither slot can be refilled alone without
    // leaving a dangling reference.
    window.fileDropped.Connect([&gallery](const std::string& path) { gallery.OnFileDropped(path); });
    window.pressed.Connect([&gallery] { gallery.OnWindowPressed(); });

    Install<DesktopShareSheet>(platform.share, *platform.files, pictures, copyText);
    Install<DesktopWallpaper>(platform.wallpaper, pictures, Environment("XDG_CURRENT_DESKTOP"));
}

}  // namespace

std::unique_ptr<Platform> MakeDesktopPlatform(const DesktopOptions& options) {
    auto platform = std::make_unique<Platform>();
    platform->isDeveloper = options.isDeveloper;
    // The analytics log, the adverts and the notifications keep references to this clock, so it
    // has to be installed first and stay in its slot.
    Install<SystemClock>(platform->clock);
    Install<SystemRandom>(platform->random);
    AddStorage(*platform, options.dataFolder.empty() ? UserDataFolder() : options.dataFolder);

    auto& window = Install<DesktopWindow>(platform->window);
    window.OpenLink(options.link);
    Install<OpenAlOutput>(platform->audio);
    Install<DesktopInfo>(platform->info);
    Install<HouseAdverts>(platform->adverts, *platform->clock, platform->config.showInterstitials);
    Install<GrantedPermissions>(platform->permissions);
    Install<DesktopLauncher>(platform->launcher, platform->config.profileUrl);
    Install<CurlNetwork>(platform->network);
    AddNotifications(*platform, window, options.tappedNotification);
    AddPictureServices(*platform, window);
    // Only the pointer moves; the services stay where they are on the heap, so the references
    // between them remain valid.
    return platform;
}

}  // namespace quelmora
