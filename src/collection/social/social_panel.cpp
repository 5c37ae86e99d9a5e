/*
 * Shows the card for the current slime, sends it away when the slime is touched, and brings it
 * back after idle time. Showing the card hides the maximize button, and sending it away brings the
 * button back. The group's blocksRaycasts doubles as the state flag: it is off from the moment the
 * card starts to leave, although the panel object may still be active for its animation. Each
 * showing fills in the buttons and the name afresh and asks for a current share picture.
 */
#include "collection/social/social_panel.h"

#include "collection/gifts/gift_creator.h"
#include "collection/gifts/gift_tip_panel.h"
#include "collection/social/share_image.h"
#include "core/catalogue/create_data.h"
#include "core/usage/installation.h"
#include "core/util/interface.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/dialogs/delete_dialog.h"
#include "slime/slimer.h"
#include "widgets/elements/recipe_panel.h"

namespace quelmora {

namespace {

constexpr std::string_view GIFT_SEND_USED_KEY = "GiftSendUsed";

}  // namespace

void SocialPanel::OnCreate() {
    panel = GameUtils::FindInCanvas("SocialPanel");
    group = panel->GetOrAdd<CanvasGroup>();
    maximizeButton = GameUtils::FindInCanvas("MaximizeSocialButton");
    panel->SetActive(false);
    // The button stays dimmed and dead until EnableMaximizeButton is called.
    SetMaximizeButtonEnabled(false);
}

void SocialPanel::SetMaximizeButtonEnabled(bool isOn) {
    auto& buttonGroup = maximizeButton->GetOrAdd<CanvasGroup>();
    buttonGroup.alpha = isOn ? 1 : 0.2f;
    buttonGroup.interactable = isOn;
}

void SocialPanel::SocialPanelShow() {
    const Slimer& slimer = Slimer::Instance();
    ShowButton("GiftButton", GiftCreator::IsGiftAvailable());
    ShowButton("DeleteButton", slimer.uiElement.IsDeleteable());
    panel->DeepChild("RecipeButton").SetActive(false);
    panel->DeepChild("ShowRecipeButton").SetActive(HasRecipe());
    panel->DeepChild("NewGiftFeatureBadge").SetActive(Settings().GetInt(GIFT_SEND_USED_KEY) == 0);
    panel->DeepChild<Text>("SlimeName").text = slimer.displayLabel;
    panel->DeepChild("SlimeName").SetActive(!slimer.displayLabel.empty());

    if (!group->blocksRaycasts) panel->SetActive(false);  // cuts short its way out
    panel->SetActive(true);
    group->blocksRaycasts = true;
    maximizeButton->SetActive(false);
    ShareImage::Instance().Refresh();
}

// Each button has a twin for the other case, such as "GiftButton" and "GiftButtonDisabled", and
// exactly one of the two is switched on.
void SocialPanel::ShowButton(const std::string& name, bool isAvailable) {
    panel->DeepChild(name).SetActive(isAvailable);
    panel->DeepChild(name + "Disabled").SetActive(!isAvailable);
}

void SocialPanel::OnSocialPanelShow() {
    if (!Slimer::Instance().Fingers().IsFingerActive()) SocialPanelShow();
}

void SocialPanel::SocialPanelHide() {
    group->blocksRaycasts = false;
    panel->Get<Animator>().SetTrigger("Minimize");
    maximizeButton->SetActive(true);
}

void SocialPanel::OnSlimeTouched() {
    constexpr int SETTLING_FRAMES = 10;
    // Touches up to frame 10 are ignored, and the raycast flag keeps a card that is already
    // leaving from being sent off twice.
    if (GameClock::Instance().Frame() > SETTLING_FRAMES && IsShown() && group->blocksRaycasts) SocialPanelHide();
}

void SocialPanel::ReturnWhenIdle() {
    constexpr float IDLE_SECONDS = 15;
    constexpr std::chrono::minutes NEWCOMER_TIME{2};
    const bool isIdle = GameTime() - Slimer::Instance().Fingers().LastFingerTouchTime() > IDLE_SECONDS;
    // A visible maximize button means the card is away. With the last touch at 100 s, the card
    // returns once the clock passes 115 s, but not within two minutes of the first run.
    if (isIdle && maximizeButton->IsShown() && Installation::Instance().TimeSinceFirstRun() > NEWCOMER_TIME)
        SocialPanelShow();
}

void SocialPanel::OnCreateGift() {
    // Takes the new-feature badge off from the next SocialPanelShow on.
    Settings().SetInt(GIFT_SEND_USED_KEY, 1);
    GiftCreator::Instance().Init();
    GiftTipPanel::OnGiftInit();
}

void SocialPanel::OnDeleteClick() { DeleteDialog::Instance().OnDeleteSlimeClick(Slimer::Instance().uiElement); }

bool SocialPanel::HasRecipe() {
    const auto& recipe = Slimer::Instance().recipeData;
    // The recipe may be absent, so it is tested before it is dereferenced.
    return recipe && CreateData::Instance().IsValid(*recipe);
}

void SocialPanel::ShowRecipe() {
    if (HasRecipe()) RecipePanel::Instance().Show(*Slimer::Instance().recipeData);
}

}  // namespace quelmora
