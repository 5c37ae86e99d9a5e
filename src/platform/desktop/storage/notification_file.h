#pragma once

#include <map>
#include <string>

#include "platform/files.h"
#include "platform/notifications.h"

namespace quelmora {

struct ScheduledNotification {
    Notification notification;
    bool isDelivered = false;
};

using NotificationSchedule = std::map<int, ScheduledNotification>;

/// Empty when the file is missing or damaged.
NotificationSchedule ReadNotificationFile(const Files& files);

void WriteNotificationFile(Files& files, const NotificationSchedule& schedule);

}  // namespace quelmora
