/*
 * Runs a change of slime as one coroutine under a busy cover: activities end, the slime loads, its
 * name is saved, play is entered, and two frames later the cover lifts. isChangeInProgress spans
 * all of it, and WaitForChangeSlime polls that flag. A slime that can't be deserialized is
 * replaced by the default one.
 */
#include "shell/screens/slime_switcher.h"

#include "core/storage/slime_storage.h"
#include "core/usage/analytics.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/coins/coin_collector.h"
#include "shell/dialogs/busy_panel.h"
#include "shell/dialogs/modal_dialogs.h"
#include "shell/dialogs/toast.h"
#include "shell/screens/screens.h"
#include "slime/slime_directory.h"
#include "slime/slimer.h"

namespace quelmora {

namespace {

/// Returns the entry that was loaded in the end.
SlimeUIElement LoadOrFallBack(const SlimeUIElement& element) {
    try {
        Slimer::Instance().ChangeSlime(element);
        return element;
    } catch (const SerializationException&) {
        Log::Warning("Unable to load slime: {}. Loading default...", element.name);
        // Ends the recursion: when the default itself won't load, the exception goes to the caller
        // instead of trying it again.
        if (element.name == DEFAULT_SLIME_NAME) throw;
    }
    Toast::Instance().ShowNotification("Unable to open the slime");
    return LoadOrFallBack(SlimeDirectory::Instance().SlimeNameToElement(std::string(DEFAULT_SLIME_NAME)));
}

// Gets the slime that was really loaded, so a fallback is reported under the default's name. The
// player's own slimes are all reported as "user".
void ReportChange(const SlimeUIElement& element, const std::string& source) {
    SlimeDirectory& directory = SlimeDirectory::Instance();
    AnalyticsEvent("ChangeSlime", {{"source", source},
                                   {"slime", element.isUser ? "user" : element.name},
                                   {"FPS", Slimer::Instance().GetRoundedFPS()},
                                   {"purchased", directory.GetAvailablePremadeSlimeCount()},
                                   {"user", directory.GetUserSlimeCount()}});
}

}  // namespace

std::string SlimeSwitcher::SavedSlimeName() { return Settings().GetString(SLIME_NAME_KEY, DEFAULT_SLIME_NAME); }

Routine SlimeSwitcher::FinalizeAllActivities() {
    CoinCollector::Instance().Hide();
    bool endedAny = false;
    // The |= doesn't short-circuit, so every finalizer runs even after one has returned true. If
    // any did, three frames pass before the dialogs close; otherwise none do.
    for (const Finalizer& finalize : activityFinalizers) endedAny |= finalize();
    for (int frame = 0; endedAny && frame < 3; ++frame) co_await NextFrame{};
    ModalDialogs::Instance().CloseAllDialogs();
}

void SlimeSwitcher::OnChangeSlime(const SlimeUIElement& element, std::string source) {
    // Set before the routine starts, so a caller can wait for the change right after this call.
    isChangeInProgress = true;
    StartRoutine(OnChangeSlimeCR(element, std::move(source)));
}

void SlimeSwitcher::OnChangeSlime(const std::string& name, std::string source) {
    OnChangeSlime(SlimeDirectory::Instance().SlimeNameToElement(name), std::move(source));
}

// Takes its arguments by value, because the caller's objects may be gone once the coroutine has
// suspended.
Routine SlimeSwitcher::OnChangeSlimeCR(SlimeUIElement element, std::string source) {
    BusyCover cover;
    try {
        co_await ChangeAndEnterPlay(std::move(element), std::move(source));
    } catch (...) {
        // A failed change is finished like a good one, so the cover and the flag can't stay
        // behind; then the exception goes on.
        FinishChange(cover);
        throw;
    }
    FinishChange(cover);
}

Routine SlimeSwitcher::ChangeAndEnterPlay(SlimeUIElement element, std::string source) {
    co_await FinalizeAllActivities();

    Slimer::Instance().EnableSlimeGraphics();
    SceneObject("Bowl").SetActive(false);
    const SlimeUIElement loaded = LoadOrFallBack(element);
    // Saved only after loading, and from the loaded entry, so a slime that fell back isn't the one
    // asked for next time.
    Settings().SetString(SLIME_NAME_KEY, loaded.name);
    loaded.Use();
    ReportChange(loaded, source);

    Screens::Instance().InitPlayMode();
    slimeChanged.Emit();
    co_await Frames{2};
}

void SlimeSwitcher::FinishChange(BusyCover& cover) {
    cover.Lift();
    // Cleared before the signal, so that a listener which starts another change keeps the flag it
    // sets.
    isChangeInProgress = false;
    // Enters play a second time after a good change; after a failed one this is the way back to
    // it.
    Screens::Instance().InitPlayMode();
    changeFinished.Emit();
}

Routine SlimeSwitcher::WaitForChangeSlime(int maxWait) {
    // maxWait counts frames. A timeout is only logged, so a caller that must know checks
    // IsChangeInProgress afterwards.
    for (int waited = 0; isChangeInProgress && waited < maxWait; ++waited) co_await NextFrame{};
    if (isChangeInProgress) Log::Error("Timeout for WaitForChangeSlime (maxWait={})", maxWait);
}

}  // namespace quelmora
