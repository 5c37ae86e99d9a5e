/*
 * Totals a record's decoration pieces and tests its version against a given one.
 */
#include "core/record/slime_data.h"

namespace quelmora {

int SlimeData::ChildCount() const {
    int count = 0;
    for (const DecoElementData& deco : decoData) count += deco.childCount;
    return count;
}

// Strictly before: a record at exactly that version gives false.
bool SlimeData::IsBeforeVersion(std::uint8_t major, std::uint8_t minor, std::uint8_t patch) const {
    return version < DataVersion{major, minor, patch};
}

}  // namespace quelmora
