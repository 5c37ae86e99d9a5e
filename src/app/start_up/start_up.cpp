#include "app/start_up/start_up.h"

#include "app/start_up/splash_overlay.h"
#include "app/start_up/start_up_events.h"
#include "app/start_up/version_upgrade.h"
#include "collection/gifts/gift_receiver.h"
#include "core/storage/slime_storage.h"
#include "core/usage/app_timer.h"
#include "core/usage/installation.h"
#include "core/util/dates.h"
#include "engine/engine.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/scope_exit.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/remote_config.h"
#include "platform/settings_store.h"
#include "platform/window.h"
#include "quests/quest_manager.h"
#include "shell/coins/info_panel.h"
#include "shell/experiments/remote_ab_tester.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/onboarding.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "slime/slime_directory.h"
#include "slime/slimer.h"

namespace quelmora {

void StartUp::OnCreate() {
    StartRoutine(StartHome());
    Log::Info("CURRENT_VERSION = {}", AppVersion());
    SplashOverlay::Instance().Show();
    remoteConfigUpdates = Device().remote->updated.Subscribe([this] { OnRemoteConfigUpdate(); });
    dynamicLinks =
        Engine::Instance().linkOpened.Subscribe([this](const std::string& url) { OnDynamicLinkReceived(url); });
    PrepareSaveFolders();
}

// No other copy of the game is saving into them: it would hold the settings, which this one could open. The tidy-up
// comes first, so that a slimes' folder that this start has to make never passes for one with no slimes in it.
void StartUp::PrepareSaveFolders() {
    Files& files = *Device().files;
    const auto tidy = [](const auto& work) {
        try {
            work();
        } catch (const FileError& error) {
            Log::Warning("What an earlier run left unfinished stays: {}", error.what());
        }
    };
    for (const std::string& folder :
         {files.PersistentFolder(), SlimeStorage::GetPersistentFilePath(), SlimeStorage::GetPersistentIconPath()}) {
        tidy([&] { files.RemoveUnfinishedWrites(folder); });
    }
    tidy(SlimeStorage::RemoveIconsWithoutSlimes);
    try {
        SlimeStorage::CreateFolders();
    } catch (const FileError& error) {
        Log::Warning("New slimes can't be saved: {}", error.what());
    }
}

void StartUp::OnStart() {
    const StopwatchTimer stopwatch = StopwatchTimer::Start();
    Device().window->SetVerticalSync(false);
    SetTargetFrameRate(Screens::SLIME_FRAME_RATE);
    SettleInterruptedSaves();
    LoadLastSlime();
    Screens::Instance().SetAppState(AppState::Play);

    prevVersion = ReadPreviousVersion();
    InitApp();
    VersionUpgrade(*prevVersion);
    AppTimer::Instance().Start(TimerSection::playTime);
    Log::Info("Started in {:.3f} s", stopwatch.Total());
}

// A win or a gift whose save the end of the last run cut short is completed from what reached the disk, before the
// last slime is read.
void StartUp::SettleInterruptedSaves() {
    QuestManager::Instance().SettleInterruptedWin();
    GiftReceiver::SettleInterruptedGift();
}

void StartUp::LoadLastSlime() {
    try {
        Slimer::Instance().ChangeSlime(SlimeSwitcher::SavedSlimeName());
    } catch (const SerializationException&) {
        Log::Warning("Unable to load file. Loading default...");
        Slimer::Instance().ChangeSlime(DEFAULT_SLIME_NAME);
    }
}

Routine StartUp::InitAppCR() {
    ++choosingScreens;
    const ScopeExit choice{[this] { --choosingScreens; }};
    DecideLongLock();
    initialising.Emit();
    SendStartUpEvents(*prevVersion);
    co_await NextFrame{};

    ChooseFirstScreen();
    SplashOverlay::Instance().FadeOut();
    ready = true;
    FingerPanel::Instance().Set();
}

// The remote flag is read only in the first run: an installation never changes sides.
void StartUp::DecideLongLock() {
    constexpr std::string_view LONG_LOCK_KEY = "TestLongLock";
    Installation& installation = Installation::Instance();
    if (installation.IsFirstRun())
        Settings().SetInt(LONG_LOCK_KEY, RemoteABTester::Instance().Get(RemoteABTest::LongLock));
    installation.isLongLock = Settings().GetInt(LONG_LOCK_KEY) == 1;
}

void StartUp::ChooseFirstScreen() {
    InfoPanel::Instance().InfoPanelShow(true, true, false, false);
    const OnboardState onboarding = Onboarding::Instance().GetOnboardState();
    if (!Installation::Instance().IsFirstRun()) {
        playerReturned.Emit();
        if (!isBusyWithLaunchRequest() && !showGiftTip() && jumpToAlbum()) return;
    }
    if (onboarding == OnboardState::Done) return;

    if (onboarding <= OnboardState::BeforeCreate) InfoPanel::Instance().InfoPanelShow(false);
    Screens::Instance().HidePlayPanel();
    MainMenu::Instance().SetMenuState();
}

Routine StartUp::StartHome() {
    co_await Seconds{0.5f};
    // A change of slime ends in play and then lets the start-up routine choose again: a selection opened under them
    // would lose its slime or its coins.
    while (SlimeSwitcher::Instance().IsChangeInProgress() || choosingScreens > 0) co_await NextFrame{};
    if (isBusyWithLaunchRequest()) co_return;
    Screens::Instance().OnClickSlimeSelection();
    homeOpened.Emit();
}

void StartUp::OnPause(bool isPaused) {
    if (isPaused) {
        GameUtils::SetPrefsDate("lastSessionTime", UtcNow());
    } else {
        AppTimer::Instance().ResetAll();
    }
}

}  // namespace quelmora
