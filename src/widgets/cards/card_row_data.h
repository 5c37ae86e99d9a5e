#pragma once

#include <memory>
#include <vector>

#include "widgets/cards/album_card.h"
#include "widgets/lists/scroll_item.h"

namespace quelmora {

/// A row of the album.
struct CardRowData : ScrollRowData {
    static constexpr std::size_t CARDS = 3;

    void AddCard(CreateElement& element) { cards.push_back(&element); }

    std::vector<CreateElement*> cards;
    AlbumCard::Mode mode = AlbumCard::Mode::Album;
};

/// A row of the grid from which a creation's next element is chosen.
struct CreateCardRowData : CardRowData {
    CreateCardRowData() { mode = AlbumCard::Mode::Create; }
};

/// Deals one of the catalogue's lists into rows, leaving out "None".
template <class RowData, class Element>
std::vector<std::shared_ptr<CardRowData>> DealCardRows(std::vector<Element>& elements) {
    std::vector<std::shared_ptr<CardRowData>> rows;
    for (CreateElement& element : elements) {
        if (element.IsNone()) continue;
        if (rows.empty() || rows.back()->cards.size() == CardRowData::CARDS)
            rows.push_back(std::make_shared<RowData>());
        rows.back()->AddCard(element);
    }
    return rows;
}

}  // namespace quelmora
