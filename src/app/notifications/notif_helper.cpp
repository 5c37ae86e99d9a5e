/*
 * Plans local notifications while the player is away and handles the one that brings the player
 * back. Leaving builds a fresh list of identifiers, posts the notifications, reports the pause and
 * stores the list. Returning loads that list, notes a tapped notification and cancels the rest.
 * The tap then waits in a slot until start-up is ready, when an update reports it and signals the
 * listeners for its type.
 */
#include "app/notifications/notif_helper.h"

#include <algorithm>

#include "app/start_up/start_up.h"
#include "core/economy/quest_energy.h"
#include "core/usage/analytics.h"
#include "core/usage/app_timer.h"
#include "core/usage/installation.h"
#include "core/util/dates.h"
#include "core/util/developer_keys.h"
#include "core/util/encoding.h"
#include "core/util/numbers.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "platform/remote_config.h"
#include "platform/settings_store.h"
#include "shell/screens/screens.h"

namespace quelmora {

namespace {

using namespace std::chrono_literals;

constexpr const char* CHANNEL_ID = "VLNQ";
constexpr const char* SMALL_ICON = "UI/slime_notification_icon";
constexpr const char* ENERGY_PICTURE = "UI/currency/energy";
constexpr std::string_view NOTIFICATIONS_IDS_KEY = "NotificationIDs";

// Each kind has its own range, and an offset is added to its start: a lock of 1440 minutes becomes
// 301440. Locks must stay below 100000 minutes, or their identifiers run into the energy range.
constexpr int DEBUG_NOTIFICATION_START = 200000;
constexpr int DIY_NOTIFICATION_START = 300000;
constexpr int ENERGY_NOTIFICATION_START = 400000;
[[maybe_unused]] constexpr int GACHA_NOTIFICATION_START = 500000;  // kept for capsule reminders; none is sent yet

bool IsDebugging() { return DeveloperSwitches::IsOn(&DeveloperSwitches::debugNotification); }

/// Old phones draw an empty box in place of an emoji.
std::string Emoji(std::string text) {
    constexpr int LAST_LEVEL_WITHOUT_EMOJI = 23;
    const std::optional<int> level = Device().info->Facts().androidApiLevel;
    // Level 23 drops the whole text and 24 keeps it, as does a device that reports no Android
    // level. Pass only the emoji and its spacing, never words that must be seen.
    return level && *level <= LAST_LEVEL_WITHOUT_EMOJI ? "" : text;
}

}  // namespace

void NotifHelper::OnCreate() {
    Device().notifications->CreateChannel(CHANNEL_ID, "Slime Notification");
    remoteUpdates = Device().remote->updated.Subscribe([this] { OnRemoteSettingsUpdate(); });
}

void NotifHelper::OnRemoteSettingsUpdate() {
    const RemoteConfig& remote = *Device().remote;
    // The present value goes in as the fallback, so a setting the remote side doesn't hold leaves
    // the flag as it was.
    longlockElementName = remote.GetBool("LONGLOCK_ELEMENT_NAME", longlockElementName);
    longlockLargeIcon = remote.GetBool("LONGLOCK_LARGE_ICON", longlockLargeIcon);
    energyNotification = remote.GetBool("ENERGY_NOTIFICATION", energyNotification);
    AnalyticsEvent("NotifSettings", {{"LONGLOCK_ELEMENT_NAME", FlagText(longlockElementName)},
                                     {"LONGLOCK_LARGE_ICON", FlagText(longlockLargeIcon)}});
}

void NotifHelper::OnLeave() {
    // Schedule skips identifiers already in the list, so leftovers from an earlier round would
    // suppress new notifications.
    notificationIds.clear();
    if (IsDebugging()) {
        Schedule(DEBUG_NOTIFICATION_START, 5s, {"Debug", "Test 1 2 3", "debug", "1"});
        Schedule(DEBUG_NOTIFICATION_START + 3, 10s, {"Debug 2", "Test 1 2 3 4", "debug", "2"});
    }
    ScheduleElementNotifications();
    if (energyNotification) ScheduleEnergyNotifications();
    // Comes after the scheduling because it reports how many notifications were listed.
    SendPauseEvents();
    SaveNotificationsIDs();
}

// Elements with equal locks share an identifier, so the shuffle decides which of them is announced.
void NotifHelper::ScheduleElementNotifications() {
    std::vector<UnavailableElementData> entries = unavailableElements();
    GameUtils::Shuffle(entries);
    for (const UnavailableElementData& entry : entries) {
        // Locks count from the first run: one of 60 minutes, seen 45 minutes in, has 15 left. An
        // element that is already open gives a negative time and is skipped.
        const Ticks left = std::chrono::minutes(entry.lockMinutes) - Installation::Instance().TimeSinceFirstRun();
        if (left < Ticks::zero()) continue;

        // The general wording stands unless element names are switched on, when title and text are
        // both replaced.
        Message message{"", Emoji("🎁 ") + "New DIY slime unlocked!", "longlock", std::to_string(entry.lockMinutes)};
        if (longlockElementName) {
            const bool isBase = entry.elementType == CreateElement::ElemType::proto;
            message.title = isBase ? "New Slime Unlocked !!!" : "New Decoration Unlocked !!!";
            message.text = Emoji("🎁🎉 ") + entry.elemName + Emoji(" 🎊💥");
        }
        if (longlockLargeIcon) message.largeIcon = entry.elemPic;
        Schedule(DIY_NOTIFICATION_START + entry.lockMinutes, left, message);
    }
}

void NotifHelper::ScheduleEnergyNotifications() {
    const QuestEnergy& energy = QuestEnergy::Instance();
    const Message message{Emoji("⚡ ") + "Energy is Full !!!" + Emoji(" ⚡"), "Tolli is waiting for your help.", "energy",
                          std::to_string(energy.Energy()), ENERGY_PICTURE};
    // A player who can still afford a quest gets no reminder. Otherwise, with 3 hours to full
    // energy, one comes after 3 hours and another after 27.
    if (!energy.IsEnergyForQuestAvailable()) {
        Schedule(ENERGY_NOTIFICATION_START + 1, energy.TimeToFullEnergy(), message);
        Schedule(ENERGY_NOTIFICATION_START + 2, energy.TimeToFullEnergy() + 24h, message);
    }
    if (IsDebugging()) Schedule(DEBUG_NOTIFICATION_START + 44, 12s, message);
}

void NotifHelper::Schedule(int id, Ticks fromNow, const Message& message) {
    // The first message for an identifier wins; later ones are dropped.
    if (std::ranges::count(notificationIds, id) > 0) return;
    // Recorded before the developer check, so a developer device lists and counts the notification
    // although it posts nothing.
    notificationIds.push_back(id);
    if (Device().isDeveloper) return;

    // Taken once, so the delivery time and the shown time describe the same moment, the latter in
    // whole milliseconds. The unique identifier below is new for each post, unlike the id, which
    // recurs from one leave to the next.
    const UtcTime when = UtcNow() + fromNow;
    Device().notifications->Post({
        .id = id,
        .channel = CHANNEL_ID,
        .title = message.title,
        .text = message.text,
        .smallIcon = SMALL_ICON,
        .largeIcon = message.largeIcon,
        .data = {{"id", std::to_string(id)},
                 {"type", message.type},
                 {"param", message.param},
                 {"source", "local"},
                 {"uniqueID", GameUtils::Base64UriSafeEncode(Random::NewUuid())}},
        .deliverAt = when,
        .shownTime = std::chrono::floor<std::chrono::milliseconds>(when).time_since_epoch().count(),
    });
}

void NotifHelper::SendPauseEvents() const {
    const QuestEnergy& energy = QuestEnergy::Instance();
    AnalyticsEvent("PauseTimers", AppTimer::Instance().GetAnalyticsData());
    AnalyticsEvent("Pause", {{"Notifications", static_cast<int>(notificationIds.size())},
                             {"appState", ToString(Screens::Instance().GetAppState())},
                             {"questLevel", energy.currentLevelIndex()},
                             {"credits", Economics::Instance().Credits()},
                             {"energy", energy.Energy()},
                             {"notificationsEnabled", Device().notifications->AreEnabled()}});
}

void NotifHelper::OnReturn() {
    // The order matters: the tapped identifier is checked against the stored list, and cancelling
    // empties that list. Loading also covers a fresh process, whose list starts out empty.
    LoadNotificationsIDs();
    HandleNotifications();
    CancelNotifications();
}

// The platform names the launching notification at every return, but it is acted on only once.
void NotifHelper::HandleNotifications() {
    std::optional<NotificationData> launch = Device().notifications->OpenedFrom();
    if (!launch) return;
    NotificationData& data = *launch;
    // Inserting succeeds only the first time an identifier is seen. A notification without one
    // can't be recognised again, so it is handled at each return that names it. The set lives in
    // memory and starts empty with each process.
    if (data["uniqueID"].empty() || handledLaunches.insert(data["uniqueID"]).second) {
        HandleClickedNotification({data["id"], data["type"], data["param"]});
    }
}

void NotifHelper::HandleClickedNotification(Tap tap) {
    // Text that isn't a number becomes 0. An unknown identifier is logged but still routed; only
    // an empty one is dropped.
    const int id = GameUtils::ParseInt(tap.id).value_or(0);
    if (std::ranges::count(notificationIds, id) == 0) Log::Error("Received Notification with unknown id: {}", id);
    if (!tap.id.empty()) tapped = std::move(tap);
}

void NotifHelper::OnUpdate() {
    if (tapped && StartUp::Ready()) ContinueHandlingClicks();
}

void NotifHelper::ContinueHandlingClicks() {
    // Empties the slot before the signals go out, so the tap is handled once and IsPendingAction
    // is already false for the listeners.
    const Tap tap = *std::exchange(tapped, std::nullopt);
    Log::Info("(<: User CLICKED Notification:{}", tap.id);
    AnalyticsEvent("LocalNotifClick", {{"id", tap.id}, {"type", tap.type}, {"param", tap.param}});
    if (tap.type == "energy") energyTapped.Emit();
    if (tap.type == "gacha") gachaTapped.Emit();
}

void NotifHelper::CancelNotifications() {
    try {
        // A developer device has posted none of the listed notifications, so there is nothing to
        // cancel one by one.
        if (!Device().isDeveloper) {
            for (const int id : notificationIds) Device().notifications->Cancel(id);
        }
        Device().notifications->CancelAll();
    } catch (const std::exception& error) {
        Log::Error("CancelNotifications error: {}", error.what());
    }
    // Outside the try block, so the list is emptied even when the platform call throws.
    notificationIds.clear();
}

void NotifHelper::SaveNotificationsIDs() const {
    Settings().SetString(NOTIFICATIONS_IDS_KEY, GameUtils::Join(",", notificationIds));
    // Written at once, since the system may end a paused app without another call. The next
    // process reads the list back, in a form such as "301440,400001".
    Settings().Save();
}

void NotifHelper::LoadNotificationsIDs() {
    notificationIds = GameUtils::SplitToInts(Settings().GetString(NOTIFICATIONS_IDS_KEY));
}

}  // namespace quelmora
