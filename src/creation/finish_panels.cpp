/*
 * Leads through the last steps of a creation: choosing a jar, naming the slime, and the final
 * panel with its reward. One rendered icon is shared by the jars of all three, so it has to be
 * rendered after a reset and before they are filled. The chosen jar and the label are kept in the
 * Slimer, from which the later panels read them.
 */
#include "creation/finish_panels.h"

#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "core/util/text.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/text.h"
#include "shell/coins/coin_collector.h"
#include "shell/coins/info_panel.h"
#include "shell/hints/finger_panel.h"
#include "shell/screens/onboarding.h"
#include "slime/slimer.h"
#include "widgets/jars/canister_holder.h"

namespace quelmora {

namespace {

bool IsFirstCreation() { return Onboarding::Instance().GetOnboardState() <= OnboardState::FirstCreate; }

}  // namespace

void FinishPanels::Reset() {
    for (const char* name : {"CreateCanisterPanel", "CreateLabelPanel", "CreateDonePanel"})
        mainPanel.DeepChild(name).SetActive(false);
    mainPanel.DeepChild<TextInput>("LabelInput").text.clear();
    // Called by hand so that the buttons match the emptied input: skip is shown and OK is hidden.
    OnChangeLabelText("");
    slimeIcon = nullptr;
}

void FinishPanels::RenderSlimeIcon() {
    constexpr int ICON_SIZE = 256;
    slimeIcon = Slimer::Instance().Look().RenderSlimeIcon(ICON_SIZE);
}

void FinishPanels::ShowCanisterSelect() {
    Object& buttons = mainPanel.DeepChild("CanisterButtons");
    int index = 0;
    for (const CreateElementCanister& jar : CreateData::Instance().canisters) {
        // Buttons from an earlier visit are used again, and one is made only when the children run
        // out: with two there and three jars, just the third is new. All are set again, since the
        // icon changes with the slime.
        if (index == buttons.ChildCount()) Instantiate(jarButton, buttons).name = "CanisterButton-" + jar.name;
        buttons.ChildAt(index++).Get<CanisterHolder>().Set(slimeIcon, "", jar.id);
    }
    mainPanel.DeepChild("CreateCanisterPanel").SetActive(true);
}

void FinishPanels::HideCanisterSelect() const { mainPanel.DeepChild("CreateCanisterPanel").SetActive(false); }

void FinishPanels::PrepareLabel() const {
    // The jar must have been chosen by now, as its id is read here.
    mainPanel.DeepChild<CanisterHolder>("CreateLabelCanisterHolder").Set(slimeIcon, "", Slimer::Instance().canisterID);
    const std::string label = IsFirstCreation() ? "My First Slime" : "";
    mainPanel.DeepChild<TextInput>("LabelInput").text = label;
    // This clears the displayed text and the next call fills it, so the two can't change places.
    // The suggested name goes through both as if the player had entered it, which offers OK at
    // once.
    OnChangeLabelText(label);
    OnChangeCreateLabel(label);
}

void FinishPanels::OnChangeLabelText(std::string_view label) const {
    // Blanks alone count as no label, so exactly one of the two buttons is active.
    const bool isBlank = GameUtils::Trim(label).empty();
    mainPanel.DeepChild<Text>("DisplayText").text.clear();
    mainPanel.DeepChild("CreateLabelOkButton").SetActive(!isBlank);
    mainPanel.DeepChild("CreateLabelSkipButton").SetActive(isBlank);
}

void FinishPanels::OnChangeCreateLabel(std::string_view label) const {
    // Stored without outer blanks: " Goo " becomes "Goo", and the display shows what was stored.
    Slimer::Instance().displayLabel = GameUtils::Trim(label);
    mainPanel.DeepChild<Text>("DisplayText").text = Slimer::Instance().displayLabel;
}

void FinishPanels::OnCreateLabelComplete() const {
    constexpr float HINT_DELAY = 3;
    mainPanel.DeepChild("CreateLabelPanel").SetActive(false);
    mainPanel.DeepChild("CreateDonePanel").SetActive(true);
    if (IsFirstCreation()) FingerPanel::Instance().Point(mainPanel.DeepChild("CreateDoneButton"), HINT_DELAY, true);

    const Slimer& slimer = Slimer::Instance();
    auto& jar = mainPanel.DeepChild<CanisterHolder>("CreateDoneCanisterHolder");
    // Uses the stored label, so a change to the input must have reached OnChangeCreateLabel before
    // this.
    jar.Set(slimeIcon, slimer.displayLabel, slimer.canisterID).Play(Canister::AnimType::PopAndBurst);

    Economics& economics = Economics::Instance();
    InfoPanel::Instance().InfoPanelShow(true, false, false, true);
    economics.CreateCreditAward();
    // The flight starts from the jar that was just set, on a panel made active above.
    CoinCollector::Instance().Fly(jar.GetObject(), economics.creditsCreate);
}

}  // namespace quelmora
