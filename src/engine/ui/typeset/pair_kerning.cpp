#include "engine/ui/typeset/pair_kerning.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace quelmora {

namespace {

// The parts of the glyph positioning table that kerning needs. All numbers in it are big-endian, and every
// offset counts from the start of the structure that holds it.
constexpr std::uint16_t PAIR_ADJUSTMENT = 2;
constexpr std::uint16_t EXTENSION = 9;
constexpr std::uint16_t X_ADVANCE = 0x0004;
constexpr std::uint32_t KERN_TAG = 0x6B65726E;

/// Beyond the end of the table everything reads as 0, so damage can't reach outside it.
std::uint16_t U16(ByteView table, std::size_t at) {
    return at + 2 <= table.size() ? static_cast<std::uint16_t>(table[at] << 8 | table[at + 1]) : 0;
}

std::uint32_t U32(ByteView table, std::size_t at) {
    return static_cast<std::uint32_t>(U16(table, at)) << 16 | U16(table, at + 2);
}

/// The first of `count` records of `size` bytes from `at` whose leading number is not below `key`.
std::size_t LowerBound(ByteView table, std::size_t at, std::size_t count, std::size_t size, std::uint16_t key) {
    std::size_t low = 0;
    while (count > 0) {
        const std::size_t half = count / 2;
        if (U16(table, at + (low + half) * size) < key) {
            low += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return low;
}

/// In a table of format 2, whose ranges hold a first glyph, a last glyph and a number: where the range that holds
/// the glyph begins, if one does.
std::optional<std::size_t> RangeOf(ByteView table, std::size_t at, std::uint16_t glyph) {
    constexpr std::size_t RANGE = 6;
    const std::size_t count = U16(table, at + 2);
    const std::size_t after = LowerBound(table, at + 4 + 2, count, RANGE, glyph);  // by the last glyph
    const std::size_t range = at + 4 + after * RANGE;
    if (after < count && U16(table, range) <= glyph) return range;
    return std::nullopt;
}

/// Where the glyph stands in a coverage table, if it is there.
std::optional<std::size_t> CoverageIndex(ByteView table, std::size_t at, std::uint16_t glyph) {
    const std::uint16_t format = U16(table, at);
    const std::size_t count = U16(table, at + 2);
    if (format == 1) {
        const std::size_t index = LowerBound(table, at + 4, count, 2, glyph);
        if (index < count && U16(table, at + 4 + index * 2) == glyph) return index;
    } else if (format == 2) {
        if (const std::optional<std::size_t> range = RangeOf(table, at, glyph))
            return U16(table, *range + 4) + glyph - U16(table, *range);  // from the index of the range's first
    }
    return std::nullopt;
}

/// A glyph that a class definition doesn't name is in class 0.
std::uint16_t ClassOf(ByteView table, std::size_t at, std::uint16_t glyph) {
    const std::uint16_t format = U16(table, at);
    if (format == 1) {
        const std::uint16_t first = U16(table, at + 2);
        const bool isListed = glyph >= first && glyph - first < U16(table, at + 4);
        return isListed ? U16(table, at + 6 + (glyph - first) * 2) : 0;
    }
    const std::optional<std::size_t> range = format == 2 ? RangeOf(table, at, glyph) : std::nullopt;
    return range ? U16(table, *range + 4) : 0;
}

std::size_t ValueSize(std::uint16_t format) { return 2 * std::popcount(static_cast<unsigned>(format & 0xFF)); }

/// The horizontal advance in a value record, which is all that kerning moves.
int XAdvanceOf(ByteView table, std::size_t at, std::uint16_t format) {
    if (!(format & X_ADVANCE)) return 0;
    return static_cast<std::int16_t>(U16(table, at + ValueSize(format & (X_ADVANCE - 1))));
}

}  // namespace

PairKerning::PairKerning(Bytes positioningTable) : table(std::move(positioningTable)) {
    const std::size_t featureList = U16(table, 6);
    std::vector<std::uint16_t> indices;
    for (std::size_t feature = 0, count = U16(table, featureList); feature < count; ++feature) {
        const std::size_t record = featureList + 2 + feature * 6;
        if (U32(table, record) != KERN_TAG) continue;
        const std::size_t at = featureList + U16(table, record + 4);
        for (std::size_t i = 0, n = U16(table, at + 2); i < n; ++i) indices.push_back(U16(table, at + 4 + i * 2));
    }
    // Each script names its own, often the same ones; a lookup applies once, in the order of the list.
    std::ranges::sort(indices);
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (std::uint16_t index : indices) AddLookup(index);
}

void PairKerning::AddLookup(std::size_t index) {
    const std::size_t lookupList = U16(table, 8);
    if (index >= U16(table, lookupList)) return;
    const std::size_t lookup = lookupList + U16(table, lookupList + 2 + index * 2);
    const std::uint16_t type = U16(table, lookup);
    if (type != PAIR_ADJUSTMENT && type != EXTENSION) return;

    std::vector<std::size_t>& subtables = lookups.emplace_back();
    for (std::size_t i = 0, count = U16(table, lookup + 4); i < count; ++i) {
        std::size_t subtable = lookup + U16(table, lookup + 6 + i * 2);
        if (type == EXTENSION) {
            if (U16(table, subtable + 2) != PAIR_ADJUSTMENT) continue;
            subtable += U32(table, subtable + 4);
        }
        subtables.push_back(subtable);
    }
}

int PairKerning::Between(std::uint16_t left, std::uint16_t right) const {
    int adjustment = 0;
    for (const std::vector<std::size_t>& subtables : lookups) {
        for (std::size_t subtable : subtables) {
            // The first subtable of a lookup that has the pair is the one that counts.
            if (const std::optional<int> found = InSubtable(subtable, left, right)) {
                adjustment += *found;
                break;
            }
        }
    }
    return adjustment;
}

std::optional<int> PairKerning::InSubtable(std::size_t at, std::uint16_t left, std::uint16_t right) const {
    const std::optional<std::size_t> covered = CoverageIndex(table, at + U16(table, at + 2), left);
    if (!covered) return std::nullopt;
    const std::uint16_t firstFormat = U16(table, at + 4);
    const std::size_t recordSize = ValueSize(firstFormat) + ValueSize(U16(table, at + 6));

    const std::uint16_t format = U16(table, at);
    if (format == 1 && *covered < U16(table, at + 8)) {
        const std::size_t pairSet = at + U16(table, at + 10 + *covered * 2);
        const std::size_t count = U16(table, pairSet);
        const std::size_t found = LowerBound(table, pairSet + 2, count, 2 + recordSize, right);
        const std::size_t record = pairSet + 2 + found * (2 + recordSize);
        if (found < count && U16(table, record) == right) return XAdvanceOf(table, record + 2, firstFormat);
    } else if (format == 2) {
        const std::size_t firstClass = ClassOf(table, at + U16(table, at + 8), left);
        const std::size_t secondClass = ClassOf(table, at + U16(table, at + 10), right);
        const std::size_t secondCount = U16(table, at + 14);
        const std::size_t record = at + 16 + (firstClass * secondCount + secondClass) * recordSize;
        if (firstClass < U16(table, at + 12) && secondClass < secondCount)
            return XAdvanceOf(table, record, firstFormat);
    }
    return std::nullopt;
}

}  // namespace quelmora
