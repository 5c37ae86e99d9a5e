/*
 * Keeps the bar in step with the economy and the quest energy. OnCreate subscribes to their
 * signals, which then start animations or rewrite the energy display, and InfoPanelShow decides
 * which parts are visible. Pop and ShowEarning leave the animator alone while the bar is hidden.
 */
#include "shell/coins/info_panel.h"

#include "core/economy/quest_energy.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/coins/credit_text_view.h"

namespace quelmora {

void InfoPanel::OnCreate() {
    Economics& economics = Economics::Instance();
    popped = economics.creditsPopped.Subscribe([this] { Pop("Pop"); });
    earning = economics.earning.Subscribe([this](bool isEarning) { ShowEarning(isEarning); });
    energyChanged = QuestEnergy::Instance().energyChanged.Subscribe([this](int added) { ShowEnergy(added); });
    // Adding 0 fills in the energy without playing its pop.
    ShowEnergy(0);
    InfoPanelShow(true, true, false, false);
}

void InfoPanel::InfoPanelShow(bool isActive, bool showEnergy, bool showGetCoinsBtn, bool showBg) {
    Object& bar = GetObject();
    // With the currency inactive the whole bar goes, energy included, whatever the caller asked
    // for.
    bar.SetActive(isActive && Economics::IsCurrencyActive());
    bar.DeepChild("CoinsPanel").SetActive(Economics::IsCurrencyActive());
    bar.DeepChild("InfoPanelBG").SetActive(showBg);
    bar.DeepChild("Energy").SetActive(showEnergy && QuestEnergy::IsOn());
    bar.DeepChild("GetCoinsBtn").SetActive(showGetCoinsBtn);
}

// Unlike ShowEarning, this clears the flag even while the bar is hidden.
void InfoPanel::ResetInfoPanelAnim() { GetObject().Get<Animator>().SetBool("IsActive", false); }

void InfoPanel::Pop(std::string_view trigger) {
    if (GetObject().IsShown()) GetObject().Get<Animator>().SetTrigger(trigger);
}

float InfoPanel::Height() const { return GetObject().Get<UiRect>().SizeDelta().y; }

void InfoPanel::ShowEarning(bool isEarning) {
    if (GetObject().IsShown()) GetObject().Get<Animator>().SetBool("IsActive", isEarning);
}

void InfoPanel::ShowEnergy(int added) {
    const QuestEnergy& energy = QuestEnergy::Instance();
    Object& bar = GetObject();
    bar.DeepChild<CreditTextView>("EnergyText").Set(energy.Energy());
    bar.DeepChild("EnergyTimerPanel").SetActive(!energy.EnergyFull());
    if (!energy.EnergyFull()) bar.DeepChild<Text>("EnergyTimer").text = energy.GetEnergyTimerValue();
    if (added > 0) Pop("EnergyPop");
}

}  // namespace quelmora
