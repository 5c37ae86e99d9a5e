#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The screen from which the activities that borrow the slime are started.
class FunArea : public Component, public Singleton<FunArea> {
public:
    /// The main menu's button. `source` names the caller for analytics.
    void OnFunShow(const std::string& source);
    void FunShow();
    void OnFunHide();
    void OnGuessClick();

    /// Asked in every frame. A guess is always to be had, so the signs that say otherwise stay hidden.
    void UpdateChallengeData();

    /// Puts the panel and the main menu back, behind a finished picture.
    void BackBtnAction();

private:
    void OnCreate() override;

    Handle<Object> funAreaPanel;
    Handle<Object> guessUnavailablePanel;
    Handle<Object> guessAvailBadge;
    Handle<Object> guessUnavailableIndicator;
    Handle<Text> guessAvailableCounter;
    Handle<Text> guessTimer;
};

}  // namespace quelmora
