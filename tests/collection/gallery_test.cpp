#include "collection/gallery/gallery_shop.h"
#include "collection/gallery/slime_gallery.h"
#include "core/economy/economics.h"
#include "core/storage/slime_storage.h"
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

    static std::string SaveSlime(const std::string& label) {
        Slimer& slimer = Slimer::Instance();
        slimer.displayLabel = label;
        slimer.InitSlimeAndSave(true, true, false);
        return slimer.slimeName;
    }
};

TEST_F(GalleryTest, ACorruptSlimeOrIconCostsOnlyItself) {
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

TEST_F(GalleryTest, ASlimeInAJarThatTheCatalogueLacksIsListedWithoutAnError) {
    Slimer::Instance().canisterID = "zz9";
    SaveSlime("Stranger");
    player.Run(R"(wait 1
        expect shown Slime-Stranger/Canister)");
}

TEST_F(GalleryTest, TheTitleMakesRoomForTheEnergyCounter) {
    player.Run("remote EnergyActive 1");
    InfoPanel::Instance().InfoPanelShow(true);
    player.Run("frames 1\nexpect shown Energy\nexpect hidden GameTitle/GameName");
    InfoPanel::Instance().InfoPanelShow(true, false);
    player.Run("frames 1\nexpect shown GameTitle/GameName");
}

TEST_F(GalleryTest, DeletingAsksFirstAndRemovesBothFiles) {
    SaveSlime("Goo");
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
    player.Run(fmt::format("set-int Coinss {}", gold.Cost()));
    GalleryShop::OnAvailableSlimeClick(gold);
    player.Run("wait 1\ntap SlimeAvailablePanel/BuyButton\nwait 1\ntap notEnoughgalleryPanel/OkButton");

    player.Run(fmt::format("set-int Coinss {}", gold.Cost() + 1));
    GalleryShop::CheckPrice(gold);
    player.Run("wait 1\ntap WantBuyPanel/YesButton\nexpect setting Coinss 1");
    EXPECT_TRUE(gold.IsNew());
}

}  // namespace
}  // namespace quelmora
