/*
 * Keeps the notification schedule as a JSON array with one object for each id. The library's
 * generated conversion handles the plain fields, while the delivery time, as ticks, and the
 * delivered flag are read and written by hand.
 */
#include "platform/desktop/storage/notification_file.h"

#include <nlohmann/json.hpp>

#include "platform/support/log.h"

namespace quelmora {

// This must stand in the namespace of `Notification`, where the library looks for the conversion.
// Reading throws when the JSON lacks a listed field.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channel, title, text, smallIcon, largeIcon, data, shownTime)

namespace {

using Json = nlohmann::json;

std::string PathIn(const Files& files) { return files.PersistentFolder() + "notifications.json"; }

}  // namespace

NotificationSchedule ReadNotificationFile(const Files& files) {
    if (!files.Exists(PathIn(files))) return {};
    try {
        NotificationSchedule schedule;
        for (const Json& entry : Json::parse(files.Read(PathIn(files)))) {
            auto notification = entry.get<Notification>();
            notification.deliverAt = UtcTime(Ticks(entry.at("deliverAtTicks").get<Ticks::rep>()));
            // Of two entries with the same id, the later wins.
            schedule[notification.id] = {notification, entry.at("isDelivered").get<bool>()};
        }
        return schedule;
    } catch (const std::exception& error) {
        Log::Warning("Ignoring {}: {}", PathIn(files), error.what());
        // A single bad entry discards the whole schedule, not just itself.
        return {};
    }
}

void WriteNotificationFile(Files& files, const NotificationSchedule& schedule) {
    Json entries = Json::array();
    for (const auto& [id, scheduled] : schedule) {
        Json& entry = entries.emplace_back(scheduled.notification);
        entry["deliverAtTicks"] = scheduled.notification.deliverAt.time_since_epoch().count();
        entry["isDelivered"] = scheduled.isDelivered;
    }
    // `replace` writes U+FFFD for invalid UTF-8, where the default handler would throw.
    files.Write(PathIn(files), AsBytes(entries.dump(2, ' ', false, Json::error_handler_t::replace)));
}

}  // namespace quelmora
