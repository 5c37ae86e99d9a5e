#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace quelmora {

namespace GameUtils {

/// RRGGBB or RRGGBBAA, with or without "#". Throws `FormatException`.
Color HexToColor(std::string_view text);

/// RRGGBBAA in capitals.
std::string ToHexString(Color32 color);
inline std::string ToHexString(Color color) { return ToHexString(ToColor32(color)); }

inline Hsv GetColorHSV(Color color) { return ToHsv(color); }
inline float GetColorHue(Color color) { return ToHsv(color).h; }

}  // namespace GameUtils

}  // namespace quelmora
