/*
 * Formats a colour through fmt, whose plain {} picks the shortest digits that round-trip.
 */
#include "core/record/serializable_color.h"

#include <fmt/core.h>

namespace quelmora {

std::string ToString(Color color) { return fmt::format("Color({}, {}, {}, {})", color.r, color.g, color.b, color.a); }

}  // namespace quelmora
