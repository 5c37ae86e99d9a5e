#pragma once

#include <span>
#include <vector>

#include "engine/math/random.h"

namespace quelmora {

class IWeighted {
public:
    virtual int Weight() const = 0;

protected:
    ~IWeighted() = default;
};

namespace WeightedRandomization {

/// The item whose share of the summed weights holds `roll`; the first when all weigh nothing, null without items.
template <class Item>
Item* ItemAt(std::span<Item* const> items, int roll) {
    for (Item* item : items) {
        roll -= item->Weight();
        if (roll < 0) return item;
    }
    return items.empty() ? nullptr : items.front();
}

/// Each item's chance is in proportion to its weight.
template <class Item>
Item* Choose(const std::vector<Item*>& items) {
    int total = 0;
    for (const IWeighted* item : items) total += item->Weight();
    return ItemAt<Item>(items, Random::Range(0, total));
}

}  // namespace WeightedRandomization

}  // namespace quelmora
