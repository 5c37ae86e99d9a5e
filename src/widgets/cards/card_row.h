#pragma once

#include "engine/scene/component.h"
#include "widgets/cards/card_row_data.h"

namespace quelmora {

/// The view of a `CardRowData`. Its children are its cards, which it names after their elements: "Card-__proto_clay".
/// Refresh its list when prices change.
class CardRow : public Component, public IScrollItem {
public:
    void Hide() override;
    void SetData(const ScrollRowData& data) override;

    /// Takes the taps from the row's cards until they are dealt again.
    void CardLocked();
};

}  // namespace quelmora
