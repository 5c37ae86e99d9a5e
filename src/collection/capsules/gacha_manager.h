#pragma once

#include "collection/capsules/prize_draw.h"
#include "engine/scene/component.h"
#include "platform/clock.h"
#include "platform/support/singleton.h"

namespace quelmora {

class AlbumCard;

/// The prize-capsule machine: it hands out free capsules on a timer, counts those that wait, and draws their prizes.
/// Its counters live in the settings store.
class GachaManager : public Component, public Singleton<GachaManager> {
public:
    static constexpr std::string_view BOUGHT_SOURCE = "buy";

    /// Starts the machine, which runs only in the economy mode Gacha.
    void OnAppInit();

    /// The capsules that wait to be opened.
    static int GachaCount();
    static int OpenedGachas();
    static bool IsFirstGachaBuyAvailable();

    /// Adds a capsule that has been paid for.
    static void BuyGacha();
    /// Uses up a capsule, pays its prizes and shows them on the cards.
    void GachaOpened(AlbumCard& card1, AlbumCard& card2, std::string_view source);
    /// A sum from the coin prize table.
    int RandomCoinsPrize() const;

    /// Leaves whatever is going on and brings up the waiting capsule.
    void FromNotification() { StartRoutine(AnswerNotification()); }
    bool IsAnsweringNotification() const { return isAnsweringNotification; }

    void DebugSkipTimer();

private:
    void OnCreate() override;
    void OnUpdate() override;

    static void SetGachaCount(int count);
    void ScheduleFreeGacha();
    void SetNextGachaTime(UtcTime time);
    static void DeliverFreeGacha();
    Routine AnswerNotification();

    UtcTime nextGachaTime;
    std::vector<CoinPrize> coinPrizes;
    bool ready = false;
    bool isAnsweringNotification = false;
};

}  // namespace quelmora
