/*
 * Settles the direction of a paragraph and puts its lines into visual order through FriBidi,
 * carrying each character's style along.
 */
#include "engine/ui/typeset/bidi.h"

#include <fribidi.h>

namespace quelmora {

bool IsRightToLeft(std::span<const StyledChar> paragraph) {
    for (const StyledChar& character : paragraph) {
        // Digits and punctuation are passed over, so "12 abc" is decided by the a.
        const FriBidiCharType type = fribidi_get_bidi_type(character.code);
        if (FRIBIDI_IS_LETTER(type)) return FRIBIDI_IS_RTL(type) != 0;
    }
    return false;
}

StyledText ToVisualOrder(std::span<const StyledChar> line, bool isRightToLeft) {
    std::vector<FriBidiChar> logical;
    for (const StyledChar& character : line) logical.push_back(character.code);

    std::vector<FriBidiChar> visual(line.size());
    std::vector<FriBidiStrIndex> origins(line.size());
    FriBidiParType direction = isRightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (line.empty() || !fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(line.size()), &direction,
                                         visual.data(), nullptr, origins.data(), nullptr)) {
        return {line.begin(), line.end()};
    }

    StyledText ordered;
    // `origins` gives the logical index for each visual place: two Hebrew letters come out with
    // {1, 0}, so styles stay with their letters.
    for (std::size_t i = 0; i < line.size(); ++i) ordered.push_back({visual[i], line[origins[i]].style});
    return ordered;
}

}  // namespace quelmora
