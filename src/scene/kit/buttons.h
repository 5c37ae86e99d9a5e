#pragma once

#include <functional>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "scene/kit/basics.h"

namespace quelmora {

/// May be empty, for a button whose `Button::clicked` is connected later.
using ClickHandler = std::function<void()>;

// In these three, `art` and `text` may each be empty. An icon takes the flavour's ink; other art keeps its colours.
// Symbol and caption are sized by the placement's height.

/// A glossy button.
Object& Pill(Object& parent, std::string name, const Placement& placement, const Flavor& flavor, std::string_view art,
             std::string text, ClickHandler onClick = {});

/// The same with only a symbol, and a disc when the placement is square.
Object& RoundButton(Object& parent, std::string name, const Placement& placement, const Flavor& flavor,
                    std::string_view art, ClickHandler onClick = {});

/// A small tag with a white rim that takes no input: "NEW", a count, a price beside a coin.
Object& Badge(Object& parent, std::string name, const Placement& placement, const Flavor& flavor, std::string_view art,
              std::string text);

/// Of a pill or a badge. Its object is named "Caption", and may be renamed.
Text& CaptionOf(Object& pill);

/// A shiny drop of colour to tap. The colour is that of the object's own `Image`.
Object& Swatch(Object& parent, std::string name, const Placement& placement, Color color, ClickHandler onClick = {});

/// Makes a `Button` or a `Toggle` of any rectangle, such as a card, with the same feel as the kit's own.
/// One that is smaller than a fingertip gets a child that reaches further.
Object& Clickable(Object& object, ClickHandler onClick = {});
Object& Switchable(Object& object, bool isOn, std::function<void(bool)> onChange = {});

/// For a button that keeps its colours while it takes no input.
Object& NeverDull(Object& button);

}  // namespace quelmora
