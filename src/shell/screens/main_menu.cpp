/*
 * Show brings up the bar, lets the onboarding stage decide on its buttons and marks the one for
 * the current screen. After that, each frame keeps the fun button on and decides whether the
 * create button pulsates.
 */
#include "shell/screens/main_menu.h"

#include "core/usage/installation.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "shell/screens/onboarding.h"

namespace quelmora {

void MainMenu::Show(AppState state) {
    GetObject().SetActive(true);
    SetMenuState();
    isMainMenuCreatePulsating = false;
    UpdateMainBtn("MainHomeBtn", state == AppState::Select);
    UpdateMainBtn("MainFunBtn", state == AppState::Fun);
}

void MainMenu::UpdateMainBtn(std::string_view button, bool isSelected) {
    GetObject().DeepChild(button).DeepChild("Yes").SetActive(isSelected);
}

void MainMenu::SetMenuState() {
    // During the first creation the buttons are left exactly as they are.
    if (Onboarding::Instance().GetOnboardState() == OnboardState::FirstCreate) return;
    for (const char* name : {"MainMenuBG", "MainHomeBtn", "MainFunBtn"}) GetObject().DeepChild(name).SetActive(true);
    GetObject().DeepChild("MainCreateBtn").SetActive(false);
}

void MainMenu::SetHomeGachaBadge(int count) {
    Object& badge = GetObject().DeepChild("HomeGachaBadge");
    badge.SetActive(count > 0);
    badge.DeepChild<Text>("HomeGachaBadgeNumber").text = std::to_string(count);
}

void MainMenu::OnUpdate() {
    GetObject().DeepChild("MainFunBtn").SetActive(true);
    PulsateCreateButton();
}

void MainMenu::PulsateCreateButton() {
    constexpr std::chrono::seconds GRACE{10};
    Object& image = GetObject().DeepChild("MainCreateBtn").DeepChild("Image");
    // Returning before the flag is touched means that a change which comes while the image is
    // hidden still reaches the animator once it is shown.
    if (!image.IsShown()) return;

    const bool pulsates = !hasLocalUserSlimes() && Installation::Instance().TimeSinceFirstRun() > GRACE;
    // The exchange stores the new value and yields the old one, so the animator is told only of
    // changes.
    if (pulsates == std::exchange(isMainMenuCreatePulsating, pulsates)) return;
    image.Get<Animator>().SetBool("isPulsating", pulsates);
}

}  // namespace quelmora
