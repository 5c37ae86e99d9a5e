#pragma once

#include "scene/stage.h"

namespace quelmora {

void BuildSound(const Stage& stage);
void BuildMainMenu(const Stage& stage);

/// Fingers pass through it, and it leaves the top left corner free.
void BuildInfoBar(const Stage& stage);

/// After the info bar, whose counter the coins fly to.
void BuildCoinFlight(const Stage& stage);
void BuildHintHand(const Stage& stage);
void BuildTutorialTips(const Stage& stage);

/// Exit, about and update.
void BuildShellDialogs(const Stage& stage);
void BuildCoinDialogs(const Stage& stage);
Object& NotEnoughCoinsDialog(Object& dialogs, std::string name);
void BuildRatingDialogs(const Stage& stage);

/// What lies over everything else: the toast, the busy panel, adverts and the splash.
void BuildCovers(const Stage& stage);

}  // namespace quelmora
