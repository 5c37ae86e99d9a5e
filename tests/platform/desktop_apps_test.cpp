/*
 * Runs the desktop services against shell scripts that stand in for the system's tools. The
 * fixture makes a temporary folder the whole PATH, so a tool exists once a test installs it, and
 * each script notes its arguments for CallsOf to read. Services answer while they are polled, so a
 * test starts a request and then polls until the answer or the noted call is there.
 */
#include <gmock/gmock.h>

#include "platform/desktop/apps/desktop_gallery.h"
#include "platform/desktop/apps/desktop_launcher.h"
#include "platform/desktop/apps/desktop_notifications.h"
#include "platform/desktop/apps/desktop_share_sheet.h"
#include "platform/desktop/apps/desktop_wallpaper.h"
#include "platform/desktop/storage/disk_files.h"
#include "platform/desktop/system/environment.h"
#include "platform/poll_until.h"
#include "play/device/temporary_folder.h"
#include "play/device/virtual_clock.h"

namespace quelmora {
namespace {

using testing::HasSubstr;

/// A desktop whose only tools are those that the test installs.
struct Desktop : testing::Test {
    // The members are set up before this body runs, so oldPath holds the PATH from before the
    // change, and the destructor can put it back.
    Desktop() { setenv("PATH", root.c_str(), 1); }
    ~Desktop() override { setenv("PATH", oldPath.c_str(), 1); }

    /// The tool notes its arguments, each in brackets, and then runs `script`.
    void Install(const std::string& tool, const std::string& script = "") {
        // printf repeats its format for each argument, so a and "b c" are noted as [a][b c], and
        // >> gathers repeated calls in one file.
        files.Write(root + tool, AsBytes("#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.calls\"\n" + script));
        std::filesystem::permissions(root + tool, std::filesystem::perms::owner_all);
    }

    std::string CallsOf(const std::string& tool) const {
        const std::string path = root + tool + ".calls";
        return files.Exists(path) ? std::string(AsText(files.Read(path))) : "";
    }

    const std::string oldPath = Environment("PATH");
    // The order matters: files needs the folder, root needs files and pictures needs both, and
    // members are built from top to bottom.
    TemporaryFolder folder;
    DiskFiles files{folder.Path(), folder.Path()};
    const std::string root = files.PersistentFolder();
    PictureFolder pictures{files, root + "My Pictures"};
    VirtualClock clock{{}};
};

Notification DueIn(int seconds, int id) {
    return {.id = id,
            .title = "-t",
            .text = "Tolli",
            .data = {{"type", "energy"}},
            .deliverAt = UtcTime(std::chrono::seconds(seconds))};
}

TEST_F(Desktop, TheNotificationScheduleOutlivesTheRun) {
    {
        DesktopNotifications notifications(files, clock);
        notifications.Post(DueIn(10, 1));
        notifications.Post(DueIn(20, 2));
        notifications.Cancel(1);
    }
    // A second object starts from the file alone, since the first has been destroyed: the
    // cancelled notice 1 can't be tapped and 2 still can.
    DesktopNotifications notifications(files, clock);
    EXPECT_FALSE(notifications.Tap(1));
    EXPECT_FALSE(notifications.OpenedFrom());
    EXPECT_TRUE(notifications.Tap(2));
    EXPECT_EQ(notifications.OpenedFrom(), DueIn(20, 2).data);
    EXPECT_EQ(ReadNotificationFile(files).at(2).notification.deliverAt, DueIn(20, 2).deliverAt);

    files.Write(root + "notifications.json", AsBytes("[{}]"));
    EXPECT_TRUE(ReadNotificationFile(files).empty());
}

TEST_F(Desktop, ADueNotificationIsShownOnceWhileMinimisedAndCanBeClicked) {
    Install("notify-send", "echo default");
    DesktopNotifications notifications(files, clock);
    notifications.Post(DueIn(10, 1));
    notifications.Post(DueIn(99, 2));
    // Second 11 is past the first notice and before the second, at 99. Nothing is delivered until
    // the pause reports the game as minimised.
    clock.SleepUntil(11);
    notifications.Poll();
    EXPECT_FALSE(ReadNotificationFile(files).at(1).isDelivered);

    notifications.OnPause(true);
    ASSERT_TRUE(PollUntil(notifications, [&] { return notifications.OpenedFrom().has_value(); }));
    // The title -t would read as an option if it didn't follow --. The pattern allows no T before
    // the one in [Tolli], so a second call would fail it.
    EXPECT_THAT(CallsOf("notify-send"), testing::MatchesRegex(R"([^T]*\[--\]\[-t\]\[Tolli\])"));
}

TEST_F(Desktop, APickEndsByDialogDropOrGoingOn) {
    std::string hint;
    DesktopGallery gallery(pictures, [&](const std::string& text) { hint = text; });
    const auto pick = [&](const std::function<void()>& meanwhile) {
        std::optional<std::string> picked;
        gallery.Pick("Choose", "image/png", [&](const std::string& path) { picked = path; });
        meanwhile();
        PollUntil(gallery, [&] { return picked.has_value(); });
        EXPECT_FALSE(gallery.IsPicking());
        EXPECT_EQ(hint, "");
        return picked;
    };

    // With no dialog tool installed, a dropped file answers and a press on the window gives up
    // with an empty path.
    EXPECT_EQ(pick([&] { gallery.OnFileDropped("/dropped.png"); }), "/dropped.png");
    EXPECT_EQ(pick([&] { gallery.OnWindowPressed(); }), "");
    Install("kdialog", "echo '/my slime.png'");
    EXPECT_EQ(pick([&] { gallery.OnWindowPressed(); }), "/my slime.png");
    // Output from a dialog that exits with 1 is ignored.
    Install("zenity", "echo noise; exit 1");
    EXPECT_EQ(pick([] {}), "");
}

TEST_F(Desktop, TheWallpaperReportsWhatTheToolDid) {
    const auto set = [&](const std::string& desktop) {
        DesktopWallpaper wallpaper(pictures, desktop);
        std::optional<bool> success;
        wallpaper.Set(AsBytes("png"), [&](bool answer) { success = answer; });
        PollUntil(wallpaper, [&] { return success.has_value(); });
        return success;
    };

    EXPECT_EQ(set("X-Cinnamon"), false);
    Install("gsettings");
    // An unknown desktop fails even with the tool there; a known one succeeds or fails with the
    // tool's exit code.
    EXPECT_EQ(set("i3"), false);
    EXPECT_EQ(set("X-Cinnamon"), true);
    EXPECT_THAT(CallsOf("gsettings"), HasSubstr("/My%20Pictures/Quelmora/Wallpaper.png]"));
    Install("gsettings", "exit 1");
    EXPECT_EQ(set("X-Cinnamon"), false);
}

TEST_F(Desktop, AHandleReachesTheBrowserAsOneEscapedWord) {
    DesktopLauncher launcher("https://social.example.com/");
    EXPECT_FALSE(launcher.OpenProfile("slime"));

    Install("xdg-open");
    EXPECT_FALSE(launcher.PlayVideo("--manual"));
    EXPECT_TRUE(launcher.OpenProfile("a b;$(c)/"));
    PollUntil(launcher, [&] { return !CallsOf("xdg-open").empty(); });
    // One pair of brackets means one argument, and the slash became %2F, so the handle can't add a
    // path segment.
    EXPECT_EQ(CallsOf("xdg-open"), "[https://social.example.com/a%20b%3B%24%28c%29%2F]");
}

TEST_F(Desktop, SharingSaysWhereThingsWent) {
    std::string clipboard;
    DesktopShareSheet sheet(files, pictures, [&](const std::string& text) {
        clipboard = text;
        return true;
    });
    const auto share = [&](const std::string& file, const std::string& text) {
        ShareResult result;
        sheet.Share({.file = file, .text = text}, [&](const ShareResult& answer) { result = answer; });
        // The answer has to be there after one poll; otherwise the default result would be
        // compared.
        sheet.Poll();
        return result;
    };
    files.Write(root + "paintshare.jpg", AsBytes("png"));

    EXPECT_EQ(share(root + "paintshare.jpg", "My New Slime").notice, "Picture saved in My Pictures/Quelmora");
    EXPECT_TRUE(files.Exists(root + "My Pictures/Quelmora/Shared slime.png"));
    EXPECT_THAT(share("", "https://example.com/gift").notice, HasSubstr("Link copied"));
    EXPECT_EQ(clipboard, "https://example.com/gift");
    EXPECT_EQ(share(root + "missing.png", "My New Slime").outcome, ShareResult::Outcome::NotShared);
}

}  // namespace
}  // namespace quelmora
