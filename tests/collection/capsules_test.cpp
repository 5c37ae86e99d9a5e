/*
 * Checks when free capsules fall due, what their prizes bring and what happens once the album is
 * full. The timetable is tested first as a function of the number given and the time, then in the
 * running game by moving its clock. The other tests open capsules, whose prizes lie on two cards
 * of GachaOpenPanel until the player leaves it, and then look at the purse, the album or the
 * timer.
 */
#include "collection/capsules/gacha_manager.h"
#include "collection/capsules/gacha_open_panel.h"
#include "collection/capsules/timetable.h"
#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "core/util/interface.h"
#include "support/game_fixture.h"
#include "widgets/cards/album_card.h"

namespace quelmora {
namespace {

using namespace std::chrono_literals;

class Capsules : public GameFixture {
protected:
    Capsules() { player.Run("wait 1.5"); }

    static AlbumCard& PrizeCard(int number) {
        return GameUtils::FindInCanvas(fmt::format("PrizeCard{}", number)).Get<AlbumCard>();
    }

    void Open() { player.Run("tap GachaAvailablePanel\ntap OpenButton"); }

    void OpenAndClaim() {
        Open();
        player.Run("tap ClaimButton\nframes 3");
    }

    // The script's skip takes seconds from now, so a time in the past gives a negative number and
    // sets the clock back.
    void SkipTo(UtcTime time) { player.Run(fmt::format("skip {:.3f}", TotalSeconds(time - UtcNow()))); }
};

TEST_F(Capsules, LaterFreeOnesAreDueAtSixTheNextMorning) {
    const UtcTime day = std::chrono::sys_days{2030y / 12 / 31};
    // The first is due at once and the second after an hour, even across midnight: 23:30 gives
    // 0:30. With two or more given, 0:00, 5:00 and 23:59:59 all lead to 30h, which is 6:00 on the
    // following day.
    const struct {
        int given;
        Ticks now, due;
    } cases[] = {{0, 13h, 13h}, {1, 23h + 30min, 24h + 30min}, {2, 0h, 30h}, {2, 5h, 30h}, {7, 24h - 1s, 30h}};
    for (const auto& each : cases) EXPECT_EQ(FreeCapsuleTime(each.given, day + each.now), day + each.due);
}

TEST_F(Capsules, TheTimetableHoldsAcrossRestartsAndDays) {
    // Rounded up to the next midnight, so that the first visit doesn't lie in the past.
    const UtcTime day = std::chrono::ceil<std::chrono::days>(UtcNow());
    // The visits share one game, and each builds on those before it. The capsule opened at 11:01
    // is the second, so the next is due at 30h; left unopened, it is still the only one on day
    // five. Opening it there at 5:00 puts the next off to 6:00 on day six.
    const struct {
        const char* what;
        Ticks time;
        int waiting;
        bool opens;
    } visits[] = {
        {"the first waits at once", 10h, 1, true},
        {"the second isn't due yet", 10h + 59min, 0, false},
        {"an hour has passed", 11h + 1min, 1, true},
        {"not that night", 29h + 59min, 0, false},
        {"but at six", 30h + 1min, 1, false},
        {"they don't pile up", 5 * 24h + 5h, 1, true},
        {"opened before six, it still takes until the next day", 5 * 24h + 7h, 0, false},
        {"a clock that is set back brings none", 2 * 24h, 0, false},
        {"the next day", 6 * 24h + 6h, 1, false},
    };
    for (const auto& visit : visits) {
        SkipTo(day + visit.time);
        player.Run("restart\nwait 1.5");
        ASSERT_EQ(GachaManager::GachaCount(), visit.waiting) << visit.what;
        if (visit.opens) OpenAndClaim();
    }
}

TEST_F(Capsules, TheTimerWaitsUntilTheLastOneIsOpened) {
    // Bought on top of the free one, so two are waiting. The hour starts with the second claim,
    // and the few frames since then make it 00:59:59.
    GachaManager::BuyGacha();
    OpenAndClaim();
    player.Run("expect setting pendingGacha 0");
    OpenAndClaim();
    player.Run("expect setting pendingGacha 1\nexpect text GachaCountdown 00:59:59");
}

TEST_F(Capsules, ClaimingShowsTheBestPrizeInTheAlbum) {
    CreateData& catalogue = CreateData::Instance();
    CreateElement& base = catalogue.protos.back();
    CreateElement& decoration = catalogue.decos.back();
    CreateElement& color = catalogue.protoColors.back();
    const struct {
        CreateElement *first, *second, *shown;
    } cases[] = {{&color, &decoration, &decoration}, {&base, &color, &base}, {nullptr, &color, &color}};

    for (const auto& each : cases) {
        // Opened without prizes, so that the cards can be filled by hand. A decoration on card 2
        // and a base on card 1 both beat a color, and an empty card 1 is passed over.
        GachaOpenPanel::Instance().Show({});
        if (each.first) PrizeCard(1).Set(*each.first);
        PrizeCard(2).Set(*each.second);
        player.Run(fmt::format("back\nwait 1.5\nexpect shown Card-{}/GlowAfterGacha", each.shown->name));
    }
}

TEST_F(Capsules, APrizeIsKeptOnceHoweverThePanelIsLeft) {
    // With the album unlocked the prizes are coins, which can be counted.
    CreateData::Instance().UnlockAll();
    for (const char* wayOut : {"back", "tap GachaBackButton", "tap-notification 500001", "restart"}) {
        player.Run("set-int gachaCount 1\nframes 2");
        const int before = Economics::Coins();
        Open();
        GachaOpenPanel::Instance().Open();  // a second finger
        // The purse must grow by exactly this sum, and the cards must be back at 0 afterwards, so
        // that nothing is left to pay out again.
        const int won = PrizeCard(1).Coins() + PrizeCard(2).Coins();
        ASSERT_GT(won, 0);

        player.Run(wayOut);
        player.Run("wait 1.5\nexpect hidden GachaOpenPanel\nexpect shown GachaUnavailablePanel");
        EXPECT_EQ(Economics::Coins(), before + won) << wayOut;
        EXPECT_EQ(PrizeCard(1).Coins() + PrizeCard(2).Coins(), 0) << wayOut;
    }
    player.Run("expect log unknown id");
}

TEST_F(Capsules, AFullAlbumHasNoOffer) {
    CreateData& catalogue = CreateData::Instance();
    for (CreateElement* element : catalogue.elements) {
        // Leaves a single element locked, so the next capsule completes the album.
        if (element != &catalogue.decos.back()) element->AlbumUnlock();
    }
    OpenAndClaim();
    player.Run(R"(expect event UnlockedAlbum
                  expect hidden GetNowText
                  tap GachaUnavailablePanel
                  expect hidden GachaBuyPanel
                  expect shown NotificationPanel)");
}

}  // namespace
}  // namespace quelmora
