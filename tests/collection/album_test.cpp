/*
 * Opens the album tab in a running game and checks its cards: which locks they show, where the
 * price sits, which icon a price gets and how the zoom opens and closes. Some tests change the
 * catalogue or the settings directly and then run frames, so that the cards on screen can follow
 * before they are looked at. Others fill PrizeCard1, a card of the capsule panel, with an element
 * of their choice.
 */
#include "collection/album/album_card_zoom.h"
#include "collection/capsules/gacha_info_panel.h"
#include "core/catalogue/create_data.h"
#include "core/util/interface.h"
#include "engine/assets/assets.h"
#include "engine/ui/ui_rect.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "scene/kit/theme.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

class AlbumTest : public GameFixture {
protected:
    AlbumTest() { player.Run("wait 1.5\ntap Toggle-Album\nwait 1"); }

    /// The base slimes that cost coins, in album order.
    static std::vector<CreateElement*> PricedBases() {
        // Buying an element sets its cost to 0, so the list has to be taken before a test buys
        // from it. The pointers lead into the catalogue itself, so changes through them reach the
        // game.
        std::vector<CreateElement*> priced;
        for (CreateElement& base : CreateData::Instance().protos) {
            if (base.cost != 0) priced.push_back(&base);
        }
        return priced;
    }

    // CardOverlay goes with the capsule lock and LockImages with the coin lock. They are checked
    // apart because the first can go while the price stays.
    void ExpectLocks(const CreateElement& element, bool isGreyed, bool isForSale) {
        const std::string card = "Card-" + element.name;
        player.Run(fmt::format("scroll-to {0}\nexpect {1} {0}/CardOverlay\nexpect {2} {0}/LockImages", card,
                               isGreyed ? "shown" : "hidden", isForSale ? "shown" : "hidden"));
    }
};

TEST_F(AlbumTest, ACardShowsEachLockOnlyWhileItHolds) {
    const std::vector<CreateElement*> priced = PricedBases();
    ASSERT_GE(priced.size(), 2u);
    CreateElement& won = *priced[0];
    CreateElement& bought = *priced[1];

    ExpectLocks(CreateData::Instance().protos.front(), false, false);
    ExpectLocks(won, true, true);
    // Lifts the capsule lock alone: the card goes from (true, true) to (false, true) and still has
    // its price.
    won.AlbumUnlock();
    player.Run("frames 1");
    ExpectLocks(won, false, true);

    // A purchase is stored as a 0 under the element's name, and UnlockElement carries it over to
    // the catalogue's cost. Both locks go with it.
    Settings().SetInt(bought.name, 0);
    CreateData::Instance().UnlockElement();
    player.Run("frames 2");
    EXPECT_EQ(bought.cost, 0);
    ExpectLocks(bought, false, false);
}

// Under the coin lock the picture makes room for the price, and it takes its place back once bought.
TEST_F(AlbumTest, ThePriceLeavesThePictureInSight) {
    const auto heights = [](Object& object) {
        const auto& rect = object.Get<UiRect>();
        const float low = object.LocalToWorld({rect.LocalRect().min, 0}).y;
        const float high = object.LocalToWorld({rect.LocalRect().max, 0}).y;
        return std::pair(std::min(low, high), std::max(low, high));
    };
    CreateElement& priced = *PricedBases().at(0);
    const std::string card = "Card-" + priced.name;
    player.Run("scroll-to " + card);
    const auto part = [&card](std::string_view name) -> Object& {
        return GameUtils::FindInCanvas(card).DeepChild(name);
    };
    const auto [pictureLow, pictureHigh] = heights(part("AssetImage"));
    const auto [priceLow, priceHigh] = heights(part("PillFace"));
    // Either may lie above the other, but their heights mustn't overlap; edges that touch pass.
    EXPECT_TRUE(pictureLow >= priceHigh || priceLow >= pictureHigh);

    Settings().SetInt(priced.name, 0);
    CreateData::Instance().UnlockElement();
    player.Run("frames 2");
    // part looks the card up afresh, so this measures the picture as it stands after the purchase.
    const auto [freeLow, freeHigh] = heights(part("AssetImage"));
    EXPECT_GT(freeHigh - freeLow, pictureHigh - pictureLow);
}

TEST_F(AlbumTest, TheSubTabsAreFullTouchTargets) {
    for (const char* name : {"SlimeTypesButton", "DecorationsButton", "SlimeColorsButton"}) {
        const Vec2 size = GameUtils::FindInCanvas(name).Get<UiRect>().Size();
        EXPECT_GE(std::min(size.x, size.y), Theme::TOUCH_SIZE) << name;
    }
}

TEST_F(AlbumTest, ThePriceTierPicksTheIcon) {
    auto& card = GameUtils::FindInCanvas("PrizeCard1").Get<AlbumCard>();
    CreateElement& element = *PricedBases().front();
    // A bound belongs to the lower tier: 1000 is still tier 1 and 1001 is tier 2, 3000 is still
    // tier 2 and 3001 is tier 3.
    const struct { int cost, tier; } cases[] = {{0, 0}, {1, 1}, {1000, 1}, {1001, 2}, {3000, 2}, {3001, 3}, {90000, 3}};
    for (const auto& each : cases) {
        element.cost = each.cost;
        card.Set(element);
        EXPECT_EQ(card.GetObject().DeepChild<Image>("TierImage").texture,
                  Assets::Instance().LoadTexture(fmt::format("UI/cards/tier{}", each.tier)))
            << each.cost;
    }
}

TEST_F(AlbumTest, ACapsuleLockedCardSendsThePlayerToThePacks) {
    auto& card = GameUtils::FindInCanvas("PrizeCard1").Get<AlbumCard>();
    CreateElement& locked = *PricedBases().front();
    ASSERT_TRUE(locked.IsLockedInAlbum());
    card.Set(locked);
    // On a locked card this opens no zoom and points to the packs instead, with the same envelope
    // that GachaInfoPanel uses.
    card.Zoom();
    player.Run(R"(frames 1
        expect text NotificationPanel Get new items by opening packs
        expect event AlbumCardLockedClick
        expect hidden AlbumCardZoom)");
    EXPECT_EQ(GameUtils::FindInCanvas("NotificationPanel").DeepChild<Image>("Image").texture,
              GachaInfoPanel::Instance().GetEnvelopeIcon());
}

TEST_F(AlbumTest, TheZoomIsLeftOnlyOnceTheCardHasLanded) {
    const std::string card = "Card-" + CreateData::Instance().protos.front().name;
    player.Run("tap " + card + "\nframes 2");
    // Two frames after the tap the card is still on its way, so this call must have no effect: a
    // second later the zoom is still open, and the close button then works.
    AlbumCardZoom::Instance().ZoomOut();
    player.Run(fmt::format(R"(wait 1
        expect shown AlbumCardZoom/MoreButtons
        expect event AlbumCardZoom
        tap ZoomCloseButton
        wait 0.5
        expect hidden AlbumCardZoom
        expect shown {})",
                           card));
}

}  // namespace
}  // namespace quelmora
