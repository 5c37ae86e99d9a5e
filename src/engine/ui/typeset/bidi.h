#pragma once

#include <span>

#include "engine/ui/typeset/styled_text.h"

namespace quelmora {

/// Whether the first letter of the paragraph belongs to a script that runs from right to left.
bool IsRightToLeft(std::span<const StyledChar> paragraph);

/// One line as it is seen from left to right, with brackets mirrored and Arabic letters joined.
StyledText ToVisualOrder(std::span<const StyledChar> line, bool isRightToLeft);

}  // namespace quelmora
