#pragma once

#include "core/catalogue/create_element.h"
#include "scene/stage.h"

namespace quelmora {

/// "CreatePanel" with everything in it, the `SlimeCreator`, and the popup for a newly unlocked element.
void BuildCreation(const Stage& stage);

// Its parts, a file for each.
void BuildChoiceTrays(Object& createPanel);
void BuildChoiceGrid(Object& createPanel);
void BuildFinishPanels(Object& createPanel);
void BuildCreationDialogs(Object& dialogs);
void BuildUnlockRewardPanel(Object& dialogs);

// What `SlimeCreator` fills them with.
Template ChoiceButtonTemplate(CreateElement::ElemType kind);
Object& GridSection(Object& parent);
Object& JarButton(Object& parent);

}  // namespace quelmora
