#pragma once

#include <functional>

#include "scene/kit/kit.h"
#include "widgets/elements/create_element_button.h"

namespace quelmora {

using ElementHandler = std::function<void(CreateElementButton&)>;

constexpr Vec2 ELEMENT_BUTTON_SIZE{136, 164};

/// A tile for an element of that kind, with every mark that a flow may lay on it hidden: "TutorialBG", "Selector",
/// "NewBadge", "PurchaseDoneFX", "LockedByQuest", "LockPurchase" and "UnavailableBadge".
/// Without a handler it only shows its element.
Object& ElementButton(Object& parent, std::string name, CreateElement::ElemType kind, ElementHandler onClick = {});

/// The same, for a list to be filled with.
Template ElementButtonTemplate(std::string name, CreateElement::ElemType kind, ElementHandler onClick);

/// A `QuestHorizontalList` as high as element buttons need, that far above its parent's bottom edge.
Object& ElementList(Object& parent, std::string name, float y);

/// The dialog "RecipePanel".
void BuildRecipePanel(Object& dialogs);

}  // namespace quelmora
