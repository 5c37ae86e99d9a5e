#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace quelmora {

/// What a gift link carries. See docs/gift-link.md.
struct Gift {
    std::string label;
    Color boxColor = WHITE;
    Color ribbonColor = WHITE;
    std::string payload;
};

/// The embedded form can stand inside the query of another link.
enum class LinkForm { Plain, Embedded };

std::string WriteGiftLink(std::string_view giftPage, const Gift& gift, LinkForm form = LinkForm::Plain);

struct GiftLinkReading {
    enum class Verdict { Good, NeedsUpdate, Damaged };

    Verdict verdict = Verdict::Good;
    Gift gift;          ///< of a damaged link, what was read before the damage
    std::string error;  ///< why it is damaged
};

/// Takes any text at all. The payload is passed on unchecked, and may be empty.
GiftLinkReading ReadGiftLink(std::string_view link, std::string_view appVersion);

}  // namespace quelmora
