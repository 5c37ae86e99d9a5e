#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/unavailable_element_data.h"
#include "platform/notifications.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Schedules local notifications when the app leaves, cancels them when it is back, and routes a tapped one.
class NotifHelper : public Component, public Singleton<NotifHelper> {
public:
    /// A tap is waiting that will open a screen of its own.
    bool IsPendingAction() const { return tapped && (tapped->type == "energy" || tapped->type == "gacha"); }

    std::function<std::vector<UnavailableElementData>()> unavailableElements = [] {
        return std::vector<UnavailableElementData>{};
    };

    /// Waiting capsules are not announced; a tapped "gacha" notification from an earlier version is still routed.
    void SetGachaNotifications() {}

    Signal<> energyTapped;
    Signal<> gachaTapped;

private:
    struct Tap {
        std::string id;
        std::string type;
        std::string param;
    };

    struct Message {
        std::string title;
        std::string text;
        std::string type;
        std::string param;
        std::string largeIcon;
    };

    void OnCreate() override;
    void OnStart() override { OnReturn(); }
    void OnUpdate() override;
    void OnPause(bool isPaused) override { isPaused ? OnLeave() : OnReturn(); }
    void OnQuit() override { OnLeave(); }

    void OnLeave();
    void OnReturn();
    void OnRemoteSettingsUpdate();

    void ScheduleElementNotifications();
    void ScheduleEnergyNotifications();
    void Schedule(int id, Ticks fromNow, const Message& message);
    void SendPauseEvents() const;

    void HandleNotifications();
    void HandleClickedNotification(Tap tap);
    void ContinueHandlingClicks();
    void CancelNotifications();
    void SaveNotificationsIDs() const;
    void LoadNotificationsIDs();

    std::vector<int> notificationIds;
    std::set<std::string> handledLaunches;
    std::optional<Tap> tapped;
    Subscription remoteUpdates;

    bool longlockElementName = true;
    bool longlockLargeIcon = true;
    bool energyNotification = true;
};

}  // namespace quelmora
