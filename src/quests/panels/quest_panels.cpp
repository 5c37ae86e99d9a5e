/*
 * Shows and hides the quest's panels to match its state, and fills them from the current attempt.
 * `Follow` is the centre: it goes through the table of panels, then settles the tips, the music
 * and the main panel. The other methods fill in or animate single panels and leave the state
 * alone. They read the attempt when called, so a new level has to be in place before its preview
 * is filled.
 */
#include "quests/panels/quest_panels.h"

#include "core/economy/quest_energy.h"
#include "core/usage/analytics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "shell/coins/info_panel.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

// Each panel here is up in exactly one state. The preview isn't listed, since it is up in two.
constexpr std::pair<const char*, QuestState> STATE_PANELS[] = {
    {"QuestNoEnergyPanel", QuestState::NoEnergy}, {"QuestProtoPanel", QuestState::ProtoSelect},
    {"QuestColorPanel", QuestState::ColorSelect}, {"QuestChildrenPanel", QuestState::ChildrenSelect},
    {"QuestSummaryPanel", QuestState::Summary},   {"QuestCompletePanel", QuestState::Complete},
    {"QuestRewardPanel", QuestState::Reward},
};

}  // namespace

QuestPanels::QuestPanels(Object& mainPanel, const QuestAttempt& attempt)
    : mainPanel(mainPanel),
      preview(Part("ChallengePreviewPanel")),
      noEnergyPanel(Part("QuestNoEnergyPanel")),
      attempt(attempt) {
    // The listener captures `this`, so these panels must still exist whenever the tip closes.
    Tip().closed.Connect([this] { Onboarding().OnTipClosed(); });
}

void QuestPanels::Follow(QuestState state) const {
    const bool isPreview = state == QuestState::Preview;
    // The preview stays up behind the notice that energy is lacking.
    preview->SetActive(isPreview || state == QuestState::NoEnergy);
    for (const auto& [name, shownIn] : STATE_PANELS) Show(name, state == shownIn);
    // This panel has no state of its own, so entering `ChildrenSelect` leaves it as it is and any
    // other state closes it.
    if (state != QuestState::ChildrenSelect) Show("QuestChildrenColorPanel", false);
    ShowTipsFor(state);
    Music().Follow(state);

    mainPanel->SetActive(state != QuestState::Inactive);
    if (state == QuestState::Inactive) {
        Show("QuestCancelPanel", false);
        Show("StirSlimePanel", false);
    } else {
        InfoPanel::Instance().InfoPanelShow(isPreview || state == QuestState::Summary, true, false, !isPreview);
    }
}

void QuestPanels::ShowTipsFor(QuestState state) const {
    const bool offersTip = IsSelectState(state) || (state == QuestState::ProtoStir && attempt.fastStir);
    Show("QuestTipButtonPanel", offersTip);
    // While a tip is on offer, an open tip panel and the onboarding are left as they are.
    if (offersTip) return;
    Show("QuestTipPanel", false);
    Onboarding().SetShown(false);
}

void QuestPanels::SetInteractable(bool isOn) const { mainPanel->Get<CanvasGroup>().interactable = isOn; }

void QuestPanels::FillPreview() const {
    preview->DeepChild<Text>("LevelPreviewNumber").text = attempt.Title();
    preview->DeepChild<Text>("LevelPreviewName").text = attempt.level.levelName;

    const int cost = QuestEnergy::Instance().GetQuestEnergyCost();
    // A free level hides the price, and its text moves to the centre in place of the left.
    preview->DeepChild<Text>("GoText").align = cost > 0 ? TextAlign::Left : TextAlign::Center;
    preview->DeepChild("EnergyCost").SetActive(cost > 0);
    preview->DeepChild<Text>("EnergyCostText").text = Economics::FormatCredit(cost);
}

void QuestPanels::DismissPreview() const {
    // Starts the animations without hiding the preview; the next state that isn't `Preview` or
    // `NoEnergy` does that.
    for (const char* name : {"PreviewTitle", "PlayButtonPanel"})
        preview->DeepChild<Animator>(name).SetTrigger("Disappear");
}

void QuestPanels::ShowEnergy() const {
    const QuestEnergy& energy = QuestEnergy::Instance();
    preview->DeepChild("LowEnergyButton").SetActive(!energy.IsEnergyForQuestAvailable());
    // The countdown is written just while its panel is active.
    if (noEnergyPanel->IsActive()) noEnergyPanel->DeepChild<Text>("EnergyTimer").text = energy.GetEnergyTimerValue();
}

void QuestPanels::FillTipJars(const TexturePtr& levelIcon) const {
    // Three jars show the same picture, name and canister, so they are filled together.
    for (const char* name : {"TipSlime", "TipButtonSlime", "TipSnapshotSlime"})
        Part(name).Get<CanisterHolder>().Set(levelIcon, attempt.level.levelName, attempt.level.canisterID);
}

void QuestPanels::ShowTip() const {
    Onboarding().StopPointingAtTip();
    Tip().Show();
    AnalyticsEvent("QuestTip", attempt.Describe());
}

}  // namespace quelmora
