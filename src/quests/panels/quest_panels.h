/*
 * Gives the quest one place through which to reach its panels, all of them found by name below a
 * main panel. The attempt is borrowed and read afresh, so its owner can put a new level into the
 * same object without telling the panels. `Follow` sets the panels for a state, and the accessors
 * hand out single panels for work that goes beyond it.
 */
#pragma once

#include "engine/render/texture.h"
#include "quests/panels/quest_music.h"
#include "quests/panels/quest_splash.h"
#include "quests/quest_attempt.h"
#include "quests/results/quest_summary_panel.h"
#include "quests/tips/quest_onboarding.h"
#include "quests/tips/quest_tip_panel.h"
#include "quests/tips/quest_tip_snapshot.h"

namespace quelmora {

/// What the quest has on screen in each of its states.
class QuestPanels {
public:
    QuestPanels(Object& mainPanel, const QuestAttempt& attempt);

    void Follow(QuestState state) const;
    void SetInteractable(bool isOn) const;
    /// The level's title and price.
    void FillPreview() const;
    void DismissPreview() const;
    /// Every frame while the preview is up.
    void ShowEnergy() const;
    void FillTipJars(const TexturePtr& levelIcon) const;
    void ShowTip() const;
    // Lasts until `Follow` next sets the same panel.
    void Show(std::string_view name, bool isShown) const { Part(name).SetActive(isShown); }

    QuestMusic& Music() const { return Part("QuestMusicPanel").Get<QuestMusic>(); }
    QuestSplash& Splash() const { return Part("QuestSplash").Get<QuestSplash>(); }
    QuestTipPanel& Tip() const { return Part("QuestTipPanel").Get<QuestTipPanel>(); }
    QuestTipSnapshot& Snapshot() const { return Part("QuestTipSnapshot").Get<QuestTipSnapshot>(); }
    QuestOnboarding& Onboarding() const { return Part("QuestOnboardPanel").Get<QuestOnboarding>(); }
    QuestSummaryPanel& Summary() const { return Part("QuestSummaryPanel").Get<QuestSummaryPanel>(); }
    CreateElementButton& RewardIcon() const { return Part("RewardButtonIcon").Get<CreateElementButton>(); }

private:
    // Searches at each call, so the name must match an object below the main panel.
    Object& Part(std::string_view name) const { return mainPanel->DeepChild(name); }
    void ShowTipsFor(QuestState state) const;

    // Must stay declared ahead of the next two handles: members are initialised in this order, and
    // those two are found through `Part`, which reads this one.
    Handle<Object> mainPanel;
    Handle<Object> preview;
    Handle<Object> noEnergyPanel;
    const QuestAttempt& attempt;
};

}  // namespace quelmora
