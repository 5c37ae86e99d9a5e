/*
 * Finds how the user's locale groups digits, without touching the program's global locale. The
 * name from the environment opens a temporary locale object, whose separator is converted to
 * UTF-8. Each failure on the way ends in the usual comma.
 */
#include "platform/desktop/system/locale_numbers.h"

#include <array>
#include <string_view>

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include "platform/desktop/system/environment.h"

namespace quelmora {

namespace {

constexpr std::string_view USUAL_SEPARATOR = ",";
constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

/// Empty when the text can't be converted.
std::string ToUtf8(std::string_view text, const char* codeset) {
    const iconv_t converter = iconv_open("UTF-8", codeset);
    if (converter == reinterpret_cast<iconv_t>(-1)) return "";
    // A text that needs more than 32 bytes in UTF-8 makes iconv fail and so counts as one that
    // can't be converted.
    std::array<char, 32> converted{};
    // The interface of iconv wants a pointer to non-const, though it doesn't write to the input.
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* out = converted.data();
    std::size_t outLeft = converted.size();
    const bool isWhole = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    // By now `out` points just past the last byte written, which marks the end of the text.
    return isWhole ? std::string(converted.data(), out) : "";
}

}  // namespace

std::string NumbersLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        // A variable that is set but empty is passed over like an unset one.
        if (std::string name = Environment(variable); !name.empty()) return name;
    }
    return "C";
}

std::string ThousandsSeparatorOf(const std::string& localeName) {
    // The separator is written in the locale's own character set, which comes with its character types.
    const locale_t locale =
        newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return std::string(USUAL_SEPARATOR);
    // Both texts belong to the locale object, so the result must be copied before freelocale.
    const std::string separator = ToUtf8(nl_langinfo_l(THOUSEP, locale), nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    if (separator.empty()) return std::string(USUAL_SEPARATOR);
    // Only a plain blank is replaced; other separators, a narrow no-break space among them, pass
    // unchanged.
    return separator == " " ? std::string(NO_BREAK_SPACE) : separator;
}

}  // namespace quelmora
