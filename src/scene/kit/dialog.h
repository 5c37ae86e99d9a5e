#pragma once

#include "scene/kit/buttons.h"

namespace quelmora {

/// A title on a banner, best about 92 high. Its text is the child "RibbonText".
Object& Ribbon(Object& parent, std::string name, const Placement& placement, std::string title);

/// A scrim over the whole parent with a card of that size, which pops in under a ribbon. It starts hidden,
/// and is a `ModalPanel`.
/// The body has the card's size less 64 in width and less 104 in height, or less 208 once there are buttons.
Object& Dialog(Object& parent, std::string name, Vec2 size, std::string title);

/// The room between the title and the buttons.
Object& BodyOf(Object& dialog);
Text& TitleOf(Object& dialog);

/// Adds a pill to the row at the card's foot, which its pills share equally.
Object& DialogButton(Object& dialog, std::string name, const Flavor& flavor, std::string_view art, std::string text,
                     ClickHandler onClick = {});

/// A pill of `DialogAnswers`.
struct Answer {
    std::string name;
    Flavor flavor;
    std::string_view art;
    std::string text;
    ClickHandler onClick;
};

/// The two answers to the dialog's question, on the same sides in every dialog: the one that leaves things as they
/// are on the left, and the one that does what the question asks about, be it ever so final, on the right. Returns
/// the first.
Object& DialogAnswers(Object& dialog, Answer keep, Answer act);

/// Adds a cross to the card's corner, which is also what the back key presses. Without a handler it hides the dialog.
Object& DialogClose(Object& dialog, std::string name, ClickHandler onClick = {});

/// Makes a button of a dialog without a cross the one that the back key presses: the answer that changes nothing.
Object& ClosesDialog(Object& button);

ClickHandler Hides(Object& object);

}  // namespace quelmora
