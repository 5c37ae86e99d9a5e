#pragma once

#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

class CanvasGroup;

/// The card on the play screen with the slime's name and what can be done with it. It ducks away from a finger on the
/// slime, and comes back after a while.
class SocialPanel : public Component, public Singleton<SocialPanel> {
public:
    void SocialPanelShow();
    /// Unless the player is stirring.
    void OnSocialPanelShow();
    void SocialPanelHide();
    bool IsShown() const { return panel->IsShown(); }

    void EnableMaximizeButton() { SetMaximizeButtonEnabled(true); }
    void OnSlimeTouched();
    void ReturnWhenIdle();

    static void OnCreateGift();
    static void OnDeleteClick();
    /// The current slime's recipe can be shown.
    static bool HasRecipe();
    static void ShowRecipe();

private:
    void OnCreate() override;
    void SetMaximizeButtonEnabled(bool isOn);
    void ShowButton(const std::string& name, bool isAvailable);

    Handle<Object> panel;
    Handle<CanvasGroup> group;
    Handle<Object> maximizeButton;
};

}  // namespace quelmora
