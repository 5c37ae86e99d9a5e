#pragma once

#include "scene/kit/kit.h"
#include "widgets/cards/album_card.h"

namespace quelmora {

constexpr Vec2 CARD_SIZE{192, 256};
constexpr float CARD_RADIUS = 22;
constexpr float CARD_ROW_HEIGHT = 276;
constexpr std::string_view ENVELOPE_ART = "cards/envelope";

/// An `AlbumCard` of `CARD_SIZE`, in the middle of its parent.
Object& BuildAlbumCard(Object& parent, std::string name, AlbumCard::Handlers handlers = {});

/// A `CardRow`, which needs a list at least 608 wide:
///
///     list.SetRowTemplate(CardRowTemplate({.create = Choose}), CARD_ROW_HEIGHT);
///     for (const auto& row : DealCardRows<CreateCardRowData>(catalogue.decos)) list.AddDynamicItem(row);
Template CardRowTemplate(AlbumCard::Handlers handlers);

}  // namespace quelmora
