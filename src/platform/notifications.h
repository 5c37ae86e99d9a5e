#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/service.h"

namespace quelmora {

using NotificationData = std::map<std::string, std::string>;

struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;  ///< asset paths; the large one may be empty
    std::string largeIcon;
    NotificationData data;
    UtcTime deliverAt;
    std::int64_t shownTime = 0;  ///< Unix milliseconds
};

class Notifications : public Service {
public:
    virtual void CreateChannel(const std::string& id, const std::string& visibleName) = 0;
    virtual bool AreEnabled() const = 0;

    virtual void Post(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    /// The data of the notification whose tap opened the app, if one did.
    virtual std::optional<NotificationData> OpenedFrom() const = 0;
};

}  // namespace quelmora
