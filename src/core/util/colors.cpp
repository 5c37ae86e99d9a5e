/*
 * Converts colours to and from hexadecimal text.
 */
#include "core/util/colors.h"

#include "core/util/text.h"

namespace quelmora {

namespace GameUtils {

Color HexToColor(std::string_view text) {
    std::string digits(text.substr(text.starts_with('#') ? 1 : 0));
    if (digits.size() == 6) digits += "FF";

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    const std::from_chars_result parsed = std::from_chars(digits.data(), end, rgba, 16);
    // Parsing stops at the first character that is no hexadecimal digit, so only a pointer at the
    // end proves that all were used.
    if (parsed.ec != std::errc{} || parsed.ptr != end) throw FormatException(fmt::format("Not a colour: {}", text));
    // "FF8000" is padded to FF8000FF: the shift leaves FF8000, and the low byte 255 gives an alpha
    // of 1.
    return Color::Rgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

std::string ToHexString(Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

}  // namespace GameUtils

}  // namespace quelmora
