#pragma once

#include <string>

namespace quelmora {

/// The user's locale for numbers, as `LC_ALL`, `LC_NUMERIC` or `LANG` names it, in that order; "C" when none does.
std::string NumbersLocaleName();

/// The separator between groups of thousands in the named locale's numbers, in UTF-8. "," where the locale has none,
/// as C and POSIX, or where it isn't installed. A blank becomes a no-break space, so that a price stays on one line.
std::string ThousandsSeparatorOf(const std::string& localeName);

}  // namespace quelmora
