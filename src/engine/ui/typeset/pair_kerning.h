#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/support/bytes.h"

namespace quelmora {

/// The pair adjustments of a typeface's "kern" feature, read from its glyph positioning table as they are asked for.
/// Whatever in the table is damaged or of another kind counts as no kerning.
class PairKerning {
public:
    PairKerning() = default;
    explicit PairKerning(Bytes positioningTable);

    /// How much further the right glyph stands from the left one, in font units; negative when closer.
    int Between(std::uint16_t left, std::uint16_t right) const;

private:
    /// Nothing when the subtable doesn't have the pair.
    std::optional<int> InSubtable(std::size_t subtable, std::uint16_t left, std::uint16_t right) const;
    void AddLookup(std::size_t lookup);

    Bytes table;
    std::vector<std::vector<std::size_t>> lookups;  ///< where each pair lookup's subtables begin, in order
};

}  // namespace quelmora
