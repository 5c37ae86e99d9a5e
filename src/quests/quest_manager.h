#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/storage/slime_ui_element.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "platform/support/singleton.h"
#include "quests/quest_attempt.h"
#include "quests/quest_state.h"

namespace quelmora {

class AnswerSteps;
class QuestPanels;

/// The quest mode, which borrows the slime for the length of a level.
class QuestManager : public Component, public Singleton<QuestManager> {
public:
    using State = QuestState;

    QuestManager();
    ~QuestManager() override;

    State GetState() const { return state; }
    bool IsActive() const { return state != State::Inactive; }
    /// A tapped notification is clearing the screen for a level.
    bool IsStarting() const { return isStarting; }
    bool IsComplete() const;
    /// `QuestEnergy::NO_LEVEL` outside a level.
    int CurrentLevelIndex() const;
    /// The number of the level that would be played next.
    static int GetCurrentDisplayLevel();

    void OnPlayFromDIY() { StartLevel(QuestStartSource::DIY); }
    void OnPlayFromFunArea() { StartLevel(QuestStartSource::FunArea); }
    void OnPlayFromGallery() { StartLevel(QuestStartSource::Gallery); }
    void OnPlayFromGetCoins() { StartLevel(QuestStartSource::GetCoins); }
    void OnPlayFromNotification();
    /// Ends whatever else is running, and starts a level to earn coins with.
    void OnGetCoinsClick() { StartRoutine(GetCoinsCR()); }
    void OnPlayContinue();
    void OnPlayRetry() { StartLevel(QuestStartSource::Retry); }

    void OnPreviewPlay();
    void OnFingerUp() const;

    /// Asks whether the player really wants to leave.
    void OnQuestCancel();
    void ReshowPreviewPanel();
    void OnQuestCancelConfirm();

    void NoEnergyPanelShow();
    void NoEnergyPanelClose() { SetState(State::Preview); }
    /// The no-energy panel's award button, which the panel hides whenever it opens.
    void OnEnergyAwardClick() {}
    // Answers to a rewarded advert for energy, which no control asks for.
    void OnEnergyAdWatched();
    void OnEnergyAdError();

    // The parts, for their own controls.
    AnswerSteps& Steps() const { return *steps; }
    QuestPanels& Panels() const { return *panels; }

    // For the answer steps.
    void SetState(State newState);
    void ShowSummary();

    /// The gallery's entries with that identifier.
    std::function<std::vector<SlimeUIElement>(const std::string&)> findSlimesByUuid = [](const std::string&) {
        return std::vector<SlimeUIElement>();
    };

    /// Completes or forgets a win that the end of the last run cut short. For the start, once the gallery knows what
    /// is stored.
    void SettleInterruptedWin() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine PlayFromNotificationCR();
    Routine GetCoinsCR();
    void ReportStart(QuestStartSource from) const;
    /// No advert comes before a level, so `skipAd` has nothing to skip.
    void StartLevel(QuestStartSource from, bool showSplash = false, bool skipAd = false);
    void StartLevelAfterAd(QuestStartSource from, bool showSplash);
    void ShowChallenge();
    void OnPreviewPlayFinish();
    void SkipToSummary();
    bool OnQuestFinalize();
    Routine QuestFinalizeCR();

    State state = State::Inactive;
    QuestAttempt attempt;
    std::unique_ptr<QuestPanels> panels;
    std::unique_ptr<AnswerSteps> steps;
    TexturePtr levelSlimeIcon;
    bool isStarting = false;
    bool rewardAfterSummary = false;
};

}  // namespace quelmora
