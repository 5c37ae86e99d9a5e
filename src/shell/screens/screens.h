#pragma once

#include "engine/scene/object.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"
#include "shell/screens/app_state.h"

namespace quelmora {

/// Switches between play, the slime selection and the fun area.
class Screens : public Component, public Singleton<Screens> {
public:
    // The slime is tuned in steps of one frame, so it always runs at the same rate.
    static constexpr int SLIME_FRAME_RATE = 30;
    static constexpr int MENU_FRAME_RATE = 60;

    AppState GetAppState() const { return appState; }
    void SetAppState(AppState state);

    void InitPlayMode();
    void ShowSlimeSelection();

    /// The home button.
    void OnClickSlimeSelection();

    /// Clears the screen for an activity.
    void DisableMainUI();

    /// Leaves the selection for the bowl: the slime in sight again, the selection's panel off.
    void BackBtnClick();

    /// Returns from an activity to the screen that it was started from.
    void RevertToPreviousState();

    /// False while a screen covers the slime.
    bool IsSlimePlayable() const;

    void HidePlayPanel() { playPanel->SetActive(false); }

    // The screens themselves live in higher layers and come when they are called.
    Signal<> selectionWanted;
    Signal<> selectionDismissed;
    Signal<> funAreaWanted;
    Signal<> playEntered;
    Signal<> homeClicked;

private:
    void OnCreate() override;

    AppState appState = AppState::Play;
    Handle<Object> playPanel;
    Handle<Object> selectPanel;
    Handle<Object> funAreaPanel;
    Handle<Object> sharePanel;
    Handle<Object> waitPanel;
};

}  // namespace quelmora
