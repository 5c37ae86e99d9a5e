/*
 * Deals a list of decorations into rows of cards and compares the names in each row. Of the eight
 * entries the first is the NONE entry, which gets no card, so seven remain and fill rows of three,
 * three and one.
 */
#include <gmock/gmock.h>

#include "core/catalogue/element_kinds.h"
#include "widgets/cards/card_row_data.h"

namespace quelmora {
namespace {

TEST(CardRows, AListIsDealtThreeToARowWithoutItsNone) {
    std::vector<CreateElementDeco> decos(8);
    for (std::size_t i = 0; i < decos.size(); ++i) decos[i].name = i == 0 ? CreateElement::NONE : std::to_string(i);

    std::vector<std::vector<std::string>> dealt;
    for (const auto& row : DealCardRows<CreateCardRowData>(decos)) {
        EXPECT_EQ(row->mode, AlbumCard::Mode::Create);
        dealt.emplace_back();
        for (const CreateElement* card : row->cards) dealt.back().push_back(card->name);
    }
    EXPECT_THAT(dealt, testing::ElementsAre(testing::ElementsAre("1", "2", "3"), testing::ElementsAre("4", "5", "6"),
                                            testing::ElementsAre("7")));
}

}  // namespace
}  // namespace quelmora
