#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/util/version.h"
#include "engine/scene/component.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Takes the game from a built scene to its first screen. It is added last, so everything else starts before it.
class StartUp : public Component, public Singleton<StartUp> {
public:
    /// The start-up routine has run to its end; the hint hand and tapped notifications wait for that.
    static bool Ready() { return Exists() && Instance().ready; }

    /// Runs the start-up routine, as the start and every change of slime do.
    void InitApp() { StartRoutine(InitAppCR()); }

    /// The routine's first step, for whatever prepares itself anew each time.
    Signal<> initialising;

    /// Its second step, in every run but the first.
    Signal<> playerReturned;

    /// Tried in its second step, before the album; true when the tip has come up.
    std::function<bool()> showGiftTip = [] { return false; };
    /// Tried in its second step; true when it has put a waiting capsule's album on screen.
    std::function<bool()> jumpToAlbum = [] { return false; };

    /// Something that a notification or a link asked for is on screen, or about to be.
    std::function<bool()> isBusyWithLaunchRequest = [] { return false; };

    /// The home routine has opened the selection.
    Signal<> homeOpened;

    // The settings and the links have handlers of their own; these have nothing left to do.
    void OnRemoteConfigUpdate() {}
    void InitCallback() {}
    void OnDynamicLinkReceived(const std::string& /*url*/) {}

    /// A fifth of a second, and nothing else.
    static Routine ReferenceData() { co_await Seconds{0.2f}; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;

    static void PrepareSaveFolders();
    static void SettleInterruptedSaves();
    static void LoadLastSlime();
    static void DecideLongLock();

    Routine InitAppCR();
    Routine StartHome();
    void ChooseFirstScreen();

    std::optional<Version> prevVersion;
    bool ready = false;
    int choosingScreens = 0;  ///< runs of the start-up routine under way, also one that ends by an error
    Subscription remoteConfigUpdates;
    Subscription dynamicLinks;
};

}  // namespace quelmora
