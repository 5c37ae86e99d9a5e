#pragma once

#include <vector>

#include "collection/gallery/gallery_slime_item.h"
#include "widgets/lists/scroll_item.h"

namespace quelmora {

struct GallerySlimeRowData : ScrollRowData {
    static constexpr std::size_t CELLS = 2;

    /// `SlimeUIElement::EmptyElement` leaves its cell empty.
    std::vector<SlimeUIElement> elements;
};

/// A row of the cells that stand under its object.
class GallerySlimeRow : public Component, public IScrollItem {
public:
    void Hide() override;
    void SetData(const ScrollRowData& data) override;
};

}  // namespace quelmora
