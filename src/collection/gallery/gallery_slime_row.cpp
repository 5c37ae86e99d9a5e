/*
 * Spreads one row's entries over the cells under its object, in the order in which they are found.
 */
#include "collection/gallery/gallery_slime_row.h"

#include "engine/ui/canvas_group.h"

namespace quelmora {

void GallerySlimeRow::Hide() { GetObject().Get<CanvasGroup>().Enable(false); }

void GallerySlimeRow::SetData(const ScrollRowData& data) {
    // The cast throws `std::bad_cast` when the list passes another kind of row data.
    const std::vector<SlimeUIElement>& elements = dynamic_cast<const GallerySlimeRowData&>(data).elements;
    GetObject().Get<CanvasGroup>().Enable(true);
    std::size_t index = 0;
    for (GallerySlimeItem* cell : GetObject().FindDeepChildren<GallerySlimeItem>()) {
        // The bound comes first: the last row may hold one entry for two cells.
        if (index < elements.size() && elements[index] != SlimeUIElement::EmptyElement) {
            cell->CopyParams(elements[index]);
        } else {
            cell->Hide();
        }
        ++index;
    }
}

}  // namespace quelmora
