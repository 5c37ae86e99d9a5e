/*
 * Checks the gallery in a running game: how saved slimes are listed, loaded and deleted, how
 * slimes for sale change hands, and which tabs, highlight and title are in sight. SaveSlime makes
 * its slimes through the shared Slimer, whose slimeName also tells which slime a tap has loaded.
 * Where a test calls GalleryShop, SlimeGallery or InfoPanel directly, it runs the script
 * afterwards to give the screen its frames.
 */
#include "collection/gallery/gallery_shop.h"
#include "collection/gallery/slime_gallery.h"
#include "core/economy/economics.h"
#include "core/storage/slime_storage.h"
#include "core/util/interface.h"
#include "engine/ui/ui_rect.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "shell/coins/info_panel.h"
#include "slime/slimer.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

class GalleryTest : public GameFixture {
protected:
    GalleryTest() { player.Run("wait 1"); }

    // Saves the shared Slimer as it stands, so a test sets other fields, such as canisterID,
    // before the call. The storage finds the slime's files by the returned slimeName, not by the
    // label.
    static std::string SaveSlime(const std::string& label) {
        Slimer& slimer = Slimer::Instance();
        slimer.displayLabel = label;
        slimer.InitSlimeAndSave(true, true, false);
        return slimer.slimeName;
    }
};

TEST_F(GalleryTest, ACorruptSlimeOrIconCostsOnlyItself) {
    // One slime loses its own file, the other just its icon. After the restart the first can't be
    // loaded and the game falls back to clear_purple, while the second loads in spite of its icon.
    Device().files->Write(SlimeStorage::GetPersistentFname(SaveSlime("Broken")), AsBytes("junk"));
    const std::string faceless = SaveSlime("Faceless");
    Device().files->Write(SlimeStorage::GetPersistentIconFname(faceless), AsBytes("junk"));
    player.Run(R"(restart
        wait 1
        expect log Error loading icon file
        scroll-to Slime-Broken
        tap Slime-Broken
        wait 1
        expect log Illegal CutoutStorage file header
        expect log Unsupported file version
        expect setting slimeName clear_purple
        tap MainHomeBtn
        wait 1
        scroll-to Slime-Faceless
        tap Slime-Faceless
        wait 1)");
    EXPECT_EQ(Slimer::Instance().slimeName, faceless);
}

// No name is made up for a slime without a label, in the gallery or in play.
TEST_F(GalleryTest, ASlimeShowsItsOwnLabelOrNone) {
    SaveSlime("Goo");
    // The entry of a slime without a label is called UserSlime; one with a label is called Slime-
    // and the label.
    SaveSlime("");
    player.Run(R"(set-int OnBoardComplete 1
        restart
        wait 1
        expect text Slime-Goo/Label Goo
        expect shown UserSlime
        expect hidden UserSlime/Label
        tap Toggle-Premade
        wait 1
        expect shown clear_purple
        expect hidden clear_purple/Label
        tap clear_purple
        until shown SocialPanel
        expect hidden SlimeName
        go-home
        tap Toggle-User
        wait 1
        tap Slime-Goo
        until shown SocialPanel
        expect text SocialPanel/SlimeName Goo)");
}

TEST_F(GalleryTest, ASlimeInAJarThatTheCatalogueLacksIsListedWithoutAnError) {
    // Set before the save, so that the unknown jar is stored with the slime.
    Slimer::Instance().canisterID = "zz9";
    SaveSlime("Stranger");
    player.Run(R"(wait 1
        expect shown Slime-Stranger/Canister)");
}

TEST_F(GalleryTest, TheTitleMakesRoomForTheEnergyCounter) {
    player.Run("remote EnergyActive 1");
    InfoPanel::Instance().InfoPanelShow(true);
    player.Run("frames 1\nexpect shown Energy\nexpect hidden GameTitle/GameName");
    // The second argument leaves the energy counter out. EnergyActive is still 1, so the title
    // gives way to the counter on screen and not to the setting.
    InfoPanel::Instance().InfoPanelShow(true, false);
    player.Run("frames 1\nexpect shown GameTitle/GameName");
}

TEST_F(GalleryTest, DeletingAsksFirstAndRemovesBothFiles) {
    SaveSlime("Goo");
    // After No the slime's file must still be there. Yes takes the icon too, and slimeName goes
    // back to clear_purple.
    player.Run(R"(wait 1
        tap Slime-Goo/DeleteButton
        wait 1
        tap SlimeDeletePanel/NoButton
        expect files Slimes 1
        tap Slime-Goo/DeleteButton
        wait 1
        tap SlimeDeletePanel/YesButton
        wait 1
        expect files Slimes 0
        expect files Icons 0
        expect hidden Slime-Goo
        expect setting slimeName clear_purple)");
}

TEST_F(GalleryTest, ASlimeForSaleNeedsMoreCoinsThanItsPrice) {
    Economics::Instance().MakeGallerySlimesPurchasable();
    const SlimeUIElement gold = SlimeGallery::Instance().SlimeNameToElement("gold");
    // The exact price isn't enough. One coin more is, and that coin is what remains after the
    // purchase.
    player.Run(fmt::format("set-int Coinss {}", gold.Cost()));
    GalleryShop::OnAvailableSlimeClick(gold);
    player.Run("wait 1\ntap SlimeAvailablePanel/BuyButton\nwait 1\ntap notEnoughgalleryPanel/OkButton");

    player.Run(fmt::format("set-int Coinss {}", gold.Cost() + 1));
    GalleryShop::CheckPrice(gold);
    player.Run("wait 1\ntap WantBuyPanel/YesButton\nexpect setting Coinss 1");
    EXPECT_TRUE(gold.IsNew());
}

TEST_F(GalleryTest, TheTabHighlightFollowsThePagesAndSlidesOntoATab) {
    auto& bar = GameUtils::FindInCanvas("GalleryBar").Get<GalleryBar>();
    auto& highlight = bar.GetObject().DeepChild<UiRect>("Highlight");
    // How far the highlight can move inside the bar. Scrolling from 0 to 1 covers this distance
    // and is held at both ends: 0.5 gives travel / 2, 1.2 stops at travel and -0.1 at 0.
    const float travel = bar.GetObject().Get<UiRect>().Size().x - highlight.Size().x;
    const struct { float scrolled, x; } cases[] = {{0, 0}, {0.5f, travel / 2}, {1, travel}, {1.2f, travel}, {-0.1f, 0}};
    for (const auto& each : cases) {
        SlimeGallery::Instance().OnTabScrollChange({each.scrolled, 0.3f});
        EXPECT_NEAR(highlight.AnchoredPosition().x, each.x, 0.01f) << each.scrolled;
    }

    const Vec3 start = highlight.GetObject().WorldPosition();
    Object& quests = GameUtils::FindInCanvas("Toggle-Quest");
    // The slide runs as a routine over the coming frames, so nothing moves until the script waits.
    bar.StartRoutine(bar.SetHighlight(quests));
    player.Run("wait 0.5");
    const Vec3 halfway = highlight.GetObject().WorldPosition();
    // After half a second the highlight must be more than a fifth of the distance away from both
    // ends, which a jump would fail. It has to be in place after 1.1 seconds.
    EXPECT_GT(glm::distance(halfway, start), 0.2f * glm::distance(quests.WorldPosition(), start));
    EXPECT_GT(glm::distance(halfway, quests.WorldPosition()), 0.2f * glm::distance(quests.WorldPosition(), start));
    player.Run("wait 0.6");
    EXPECT_NEAR(glm::distance(highlight.GetObject().WorldPosition(), quests.WorldPosition()), 0, 0.001f);
}

TEST_F(GalleryTest, TheGameOpensOnTheFirstTabAloneUntilThePagesMove) {
    player.Run(R"(expect shown Tab.User
        expect hidden Tab.Album
        expect hidden Tab.Premade
        drag 0.8 0.6 0.4 0.6
        expect shown Tab.Album
        expect shown Tab.Premade)");
    // Back to the first tab, so that the way to Quest leads past Album, which shows while the
    // pages move.
    SlimeGallery::Instance().SelectMenu(0);
    player.Run("tap Toggle-Quest\nexpect shown Tab.Quest\nexpect shown Tab.Album\nwait 1");

    // Pages that rest on another tab keep it in sight.
    SlimeGallery::Instance().SelectMenu(0);
    player.Run("expect shown Tab.Quest\nexpect shown Tab.User\nexpect hidden Tab.Album");
}

// Whether the player's own tab was out decides which page lights up when the back key leads to the selection.
TEST_F(GalleryTest, TheBackKeyLightsThePageItLeadsTo) {
    Economics::Instance().MakeGallerySlimesPurchasable();
    const SlimeUIElement gold = SlimeGallery::Instance().SlimeNameToElement("gold");
    // Shown by hand, so that finding it hidden later means the game has put it away.
    GameUtils::FindInCanvas("BuyGalleryOne").SetActive(true);
    player.Run("tap Toggle-Premade\nwait 1\ntap Tab.Premade/clear_purple\nwait 1\nback\nwait 0.6");
    player.Run("expect shown HomeselectionOne\nexpect hidden BuyGalleryOne\nexpect hidden GellarySelectionOne");
    player.Run("wait 3\nexpect hidden HomeselectionOne");

    // This puts the player's own tab away, so the same tap and back key now lead to
    // GellarySelectionOne.
    GalleryShop::OnLockedSlimeClick(gold);
    player.Run("frames 2\ntap Tab.Premade/clear_purple\nwait 1\nback\nwait 0.6");
    player.Run("expect shown GellarySelectionOne\nexpect hidden HomeselectionOne");
}

TEST_F(GalleryTest, ALockedSlimeIsHandedOverOnTheShelfAlone) {
    Economics::Instance().MakeGallerySlimesPurchasable();
    const SlimeUIElement gold = SlimeGallery::Instance().SlimeNameToElement("gold");
    // Opened beforehand, so that the test can tell that the handover closes it.
    GameUtils::FindInCanvas("WantBuyPanel").SetActive(true);
    GalleryShop::OnLockedSlimeClick(gold);
    player.Run(R"(frames 2
        expect hidden WantBuyPanel
        expect hidden Tab.User
        expect hidden Tab.Album
        expect hidden Tab.Quest
        expect shown Tab.Premade)");
    EXPECT_TRUE(gold.IsNew());
}

}  // namespace
}  // namespace quelmora
