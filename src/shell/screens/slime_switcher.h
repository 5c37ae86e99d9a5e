#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/storage/slime_ui_element.h"
#include "engine/scene/component.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

class BusyCover;

/// The full change of slime: it ends whatever activity has borrowed the slime, loads another and returns to play.
class SlimeSwitcher : public Component, public Singleton<SlimeSwitcher> {
public:
    static constexpr std::string_view SLIME_NAME_KEY = "slimeName";

    /// Ends its activity when that is running, and says whether it was.
    using Finalizer = std::function<bool()>;

    void RegisterActivityFinalization(Finalizer finalizer) { activityFinalizers.push_back(std::move(finalizer)); }
    Routine FinalizeAllActivities();

    /// `source` names the caller for analytics.
    void OnChangeSlime(const SlimeUIElement& element, std::string source);
    void OnChangeSlime(const std::string& name, std::string source);

    /// Brings the player's own slime back.
    void ChangeToSavedSlime() { OnChangeSlime(SavedSlimeName(), "fallback"); }
    static std::string SavedSlimeName();

    bool IsChangeInProgress() const { return isChangeInProgress; }
    Routine WaitForChangeSlime(int maxWait);

    /// The new slime is in play.
    Signal<> slimeChanged;

    /// Two frames later, also after a change that failed.
    Signal<> changeFinished;

private:
    Routine OnChangeSlimeCR(SlimeUIElement element, std::string source);
    Routine ChangeAndEnterPlay(SlimeUIElement element, std::string source);
    void FinishChange(BusyCover& cover);

    std::vector<Finalizer> activityFinalizers;
    bool isChangeInProgress = false;
};

}  // namespace quelmora
