#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "scene/kit/basics.h"

namespace quelmora {

/// A `Slider` that shows its value and takes no input. The coloured part is the descendant "BarFill".
Object& ProgressBar(Object& parent, std::string name, const Placement& placement, Color color = Theme::MINT);

/// A `TextInput` with a lit rim and a caret while it takes typing. Its text is the child "FieldText".
Object& TextField(Object& parent, std::string name, const Placement& placement, std::string placeholder);

}  // namespace quelmora
