/*
 * The schedule is read once, changed in memory and written back by SaveChanges when hasChanges is
 * set, which happens in Poll, in OnPause and on destruction. While the game is paused, Poll shows
 * what is due. A click on a bubble goes through Tap, which sets openedFrom, before clicked is
 * emitted.
 */
#include "platform/desktop/apps/desktop_notifications.h"

#include <utility>

#include "platform/support/log.h"

namespace quelmora {

namespace {

constexpr const char* NOTIFIER = "notify-send";

}  // namespace

DesktopNotifications::DesktopNotifications(Files& files, const Clock& clock)
    : files(files), clock(clock), schedule(ReadNotificationFile(files)) {}

DesktopNotifications::~DesktopNotifications() {
    bubbles.StopAll();
    // An exception that left a destructor would end the program.
    Guarded([this] { SaveChanges(); });
}

bool DesktopNotifications::AreEnabled() const { return ProcessRunner::IsInstalled(NOTIFIER); }

void DesktopNotifications::Post(const Notification& notification) {
    // Replaces an entry with the same id, and its delivered mark starts afresh.
    schedule[notification.id] = {notification};
    hasChanges = true;
}

void DesktopNotifications::Cancel(int id) { hasChanges |= schedule.erase(id) > 0; }

void DesktopNotifications::CancelAll() {
    hasChanges |= !schedule.empty();
    schedule.clear();
    bubbles.StopAll();
}

bool DesktopNotifications::Tap(int id) {
    const auto found = schedule.find(id);
    if (found == schedule.end()) return false;
    openedFrom = found->second.notification.data;
    return true;
}

void DesktopNotifications::Poll() {
    bubbles.Poll();
    // An entry that falls due while the game is in front stays unmarked, and is shown at the first
    // Poll after a pause.
    if (isPaused) DeliverDue();
    SaveChanges();
}

void DesktopNotifications::OnPause(bool isNowPaused) {
    isPaused = isNowPaused;
    SaveChanges();
}

void DesktopNotifications::DeliverDue() {
    for (auto& [id, scheduled] : schedule) {
        if (scheduled.isDelivered || scheduled.notification.deliverAt > clock.UtcNow()) continue;
        // Marked instead of erased, because Tap still looks the entry up when its bubble is
        // clicked.
        scheduled.isDelivered = true;
        hasChanges = true;
        Show(scheduled.notification);
    }
}

void DesktopNotifications::Show(const Notification& notification) {
    const std::string title = notification.title.empty() ? "Quelmora" : notification.title;

    // With an action the tool waits, and prints the action's name when the bubble is clicked.
    const Command command = {
        NOTIFIER, "--app-name=Quelmora", "--icon=" + IconFile(notification), "--action=default=Play", "--",
        title,    notification.text};
    // Captures the id and not the entry, which may be cancelled before the click; Tap then returns
    // false and nothing is emitted.
    bubbles.Start(command, [this, id = notification.id](const ProcessResult& result) {
        if (result.output == "default" && Tap(id)) clicked.Emit();
    });
}

std::string DesktopNotifications::IconFile(const Notification& notification) const {
    const std::string& asset = notification.largeIcon.empty() ? notification.smallIcon : notification.largeIcon;
    // The asset name may lack its ending, so the bare name is tried last.
    for (const char* ending : {".png", ".jpg", ""}) {
        std::string path = files.PackagedFolder() + asset + ending;
        if (!asset.empty() && files.Exists(path)) return path;
    }
    return "applications-games";
}

void DesktopNotifications::SaveChanges() {
    if (std::exchange(hasChanges, false)) WriteNotificationFile(files, schedule);
}

}  // namespace quelmora
