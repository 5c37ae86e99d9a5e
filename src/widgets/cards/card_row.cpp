/*
 * Fills a row's child cards from a `CardRowData`, matching them by position. Each listed element
 * goes to the child at its index with the row's mode, and its cost decides whether the coin lock
 * is on. Children past the end of the list are emptied, so a reused row keeps nothing of its
 * earlier data.
 */
#include "widgets/cards/card_row.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/scene/object.h"

namespace quelmora {

namespace {

void Deal(AlbumCard& card, CreateElement& element, AlbumCard::Mode mode) {
    card.Set(element);
    card.mode = mode;
    if (element.cost != 0) {
        card.Locked(element.cost);
    } else {
        card.Unlocked();
    }
}

}  // namespace

void CardRow::Hide() {
    GetObject().Get<CanvasGroup>().Enable(false);
    // A spare row must not play the entrance of a card that it once held.
    for (Object* card : GetObject().Children()) card->Get<AlbumCard>().Unset();
}

void CardRow::CardLocked() {
    for (Object* card : GetObject().Children()) card->Get<Button>().interactable = false;
}

void CardRow::SetData(const ScrollRowData& data) {
    const auto* row = dynamic_cast<const CardRowData*>(&data);
    // Checked before any card is touched.
    if (!row) throw std::invalid_argument(std::string("data is not of type CardRowData: ") + typeid(data).name());

    GetObject().Get<CanvasGroup>().Enable(true);
    for (std::size_t i = 0; i < CardRowData::CARDS; ++i) {
        Object& card = GetObject().ChildAt(static_cast<int>(i));
        if (i < row->cards.size()) {
            card.name = "Card-" + row->cards[i]->name;
            Deal(card.Get<AlbumCard>(), *row->cards[i], row->mode);
        } else {
            // With seven elements in rows of three, the last row holds one, so its second and
            // third children end up here.
            card.name = "NoCard";
            card.Get<AlbumCard>().Unset();
        }
    }
}

}  // namespace quelmora
