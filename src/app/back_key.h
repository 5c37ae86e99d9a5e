#pragma once

#include <vector>

#include "core/catalogue/create_element.h"
#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Answers the back key: the topmost thing on screen gives way.
class BackKey : public Component, public Singleton<BackKey> {
public:
    /// What the key does where nothing else answers it: an interstitial, and then the selection.
    void BackButtonManager();

    /// The quest panel was up at the end of the last frame.
    bool YesItsOn() const { return flag; }
    /// Lets the quest panel go half a second from now.
    void QuestCancelHere() { StartRoutine(HideQuestPanel()); }

    // Two controls that have nothing left to do: the game never reloads its scene, and the catalogue alone makes
    // elements.
    void RestartScene() {}
    void CreateElePro() {}

    // Kept with the back key and read by nothing.
    int count = 1;
    std::vector<const CreateElement*> cards;
    Handle<Object> rateUsDialogbox;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Answer();
    Routine LeaveForSelection();
    static void HighlightPage(bool isOwnTabOut);
    Routine HideQuestPanel();

    Handle<Object> questPanel;
    bool isWaiting = false;
    bool flag = false;
};

}  // namespace quelmora
