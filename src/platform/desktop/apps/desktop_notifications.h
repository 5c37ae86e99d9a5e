#pragma once

#include "platform/desktop/storage/notification_file.h"
#include "platform/desktop/system/process_runner.h"
#include "platform/support/signal.h"

namespace quelmora {

/// Keeps the schedule on disk, and hands what falls due while the game is minimised to notify-send.
class DesktopNotifications : public Notifications {
public:
    DesktopNotifications(Files& files, const Clock& clock);
    ~DesktopNotifications() override;

    /// The desktop has no channels.
    void CreateChannel(const std::string&, const std::string&) override {}
    bool AreEnabled() const override;

    void Post(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    std::optional<NotificationData> OpenedFrom() const override { return openedFrom; }

    /// False when the schedule has no such notification.
    bool Tap(int id);

    void Poll() override;
    void OnPause(bool isNowPaused) override;

    /// The player clicked one on the desktop.
    Signal<> clicked;

private:
    void DeliverDue();
    void Show(const Notification& notification);
    std::string IconFile(const Notification& notification) const;
    void SaveChanges();

    Files& files;
    const Clock& clock;
    NotificationSchedule schedule;
    std::optional<NotificationData> openedFrom;
    bool hasChanges = false;
    bool isPaused = false;
    ProcessRunner bubbles;
};

}  // namespace quelmora
