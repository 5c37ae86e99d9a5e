/*
 * Launches coin flights through the shared CoinCollector and lets a scripted player advance the
 * game while they travel. The tests count the coins still running and read the panel's texts. A
 * flight displays a sum without adding it to the credit.
 */
#include "engine/particles/particle_effect.h"
#include "engine/scene/scene.h"
#include "shell/coins/coin_collector.h"
#include "shell/coins/flying_coin.h"
#include "shell/coins/info_panel.h"
#include "shell/screens/screens.h"
#include "shell/screens/slime_switcher.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

class CoinFlightTest : public GameFixture {
protected:
    void SetUp() override {
        player.Run("wait 2");
        InfoPanel::Instance().InfoPanelShow(true);
    }

    static std::vector<FlyingCoin*> Coins() {
        return CoinCollector::Instance().GetObject().FindDeepChildren<FlyingCoin>();
    }
    // Coins that have landed stay among the collector's children, so the running ones have to be
    // counted apart.
    static auto CoinsUnderWay() { return std::ranges::count_if(Coins(), &FlyingCoin::IsRunning); }
};

TEST(CoinCountTest, GrowsWithTheSumAndRoundsHalvesToEven) {
    // The counts fit a straight line from 8 coins at 100 to 25 at 1500. A sum of 800 falls on 16.5
    // and gives 16, the even neighbour.
    const std::pair<int, int> cases[] = {{1, 8},    {100, 8},   {200, 9},   {250, 10},  {500, 13},
                                         {800, 16}, {1000, 19}, {1400, 24}, {1500, 25}, {9000, 25}};
    for (const auto& [sum, count] : cases) EXPECT_EQ(CoinCollector::CoinCount(sum), count) << sum;
}

TEST_F(CoinFlightTest, CoinsLandOnTheCounterOneAfterAnotherAndPayNothing) {
    CoinCollector::Instance().Fly(nullptr, 1500);
    EXPECT_EQ(CoinsUnderWay(), 25);
    player.Run("wait 1.3");
    player.Run("expect text CoinsSumText +1500");
    // Some coins have landed by now and others have not, which rules out a flight that lands all
    // at once.
    EXPECT_GT(CoinsUnderWay(), 5);
    EXPECT_LT(CoinsUnderWay(), 20);
    EXPECT_FALSE(SceneObject("CoinsEffect").Get<ParticleEffect>().Sprites().empty());

    player.Run("wait 0.8");
    EXPECT_EQ(CoinsUnderWay(), 0);
    const Vec3 counter = SceneObject("CoinTarget").WorldPosition();
    EXPECT_LT(glm::distance(Coins().back()->GetObject().WorldPosition(), counter), 1e-3);
    player.Run("expect text CreditText 1000");
}

TEST_F(CoinFlightTest, NothingFliesForNoCoinsOrAfterTheScreenHasChanged) {
    CoinCollector::Instance().Fly(nullptr, 0);
    player.Run("expect hidden CoinCollector");

    CoinCollector::Instance().Fly(nullptr, 1500);
    Screens::Instance().SetAppState(AppState::Select);
    player.Run("expect hidden CoinsSumText");
    CoinCollector::Instance().Fly(nullptr, 100);
    // Only the 8 new coins run, so the screen change has ended the earlier 25.
    EXPECT_EQ(CoinsUnderWay(), 8);

    SlimeSwitcher::Instance().FinalizeAllActivities().RunToEnd();
    EXPECT_EQ(CoinsUnderWay(), 0);
}

}  // namespace
}  // namespace quelmora
