/*
 * Joins a set of colours into one comma-separated hex text, empty for an empty set.
 */
#include "core/catalogue/element_kinds.h"

#include "core/util/colors.h"

namespace quelmora {

std::string CreateElementDecoColor::Hex() const {
    std::string text;
    for (const Color& color : colors) text += (text.empty() ? "" : ",") + GameUtils::ToHexString(color);
    return text;
}

}  // namespace quelmora
