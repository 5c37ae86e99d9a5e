/*
 * Runs the economy in a small scene and checks how coins are earned, awarded and spent and how
 * quest energy refills. Start builds the catalogue and the managers; stored values and remote
 * switches that a test depends on are set before it. Time moves either frame by frame or by
 * skipping the wall clock, as when the player has been away.
 */
#include <gmock/gmock.h>

#include "core/catalogue/create_data.h"
#include "core/economy/coin_awards.h"
#include "core/economy/quest_energy.h"
#include "core/util/dates.h"
#include "platform/settings_store.h"
#include "support/engine_fixture.h"

namespace quelmora {
namespace {

using namespace std::chrono_literals;

class EconomyTest : public EngineFixture {
protected:
    void Start(Economics::Mode mode = Economics::Mode::Gacha) {
        Scene::Instance().Build([&] {
            CatalogueLists lists;
            lists.decos.emplace_back().cost = 500;
            Root().AddChild("Catalogue").Add<CreateData>(lists);
            Object& managers = Root().AddChild("Economy");
            // Play earns credit only while this says so, and here it says so throughout.
            managers.Add<Economics>(mode).isPlayAddingCredit = [] { return true; };
            managers.Add<CoinAwards>();
            managers.Add<QuestEnergy>();
        });
        RunFrames();
    }

    void StartWithEnergy(int energy) {
        device.SetRemote("EnergyActive", "1");
        Settings().SetInt("energy", energy);
        Start();
    }
};

TEST_F(EconomyTest, PlayPaysByTheSecondAndLiftsPayAtMostEveryTwoSeconds) {
    Start();
    Economics& economics = Economics::Instance();
    // Credits are worked out once after each frame, the way continuous play would do it.
    while (GameTime() < 12) {
        RunFrames();
        economics.CalculateCredits(3, false);
    }
    EXPECT_EQ(Economics::Coins(), 20);

    economics.OnPlayFingerUp();
    // The second lift comes 1.9 seconds after the first, within the two seconds, so only one of
    // them is paid.
    RunSeconds(1.9);
    economics.OnPlayFingerUp();
    EXPECT_EQ(Economics::Coins(), 25);
    EXPECT_EQ(economics.Credits(), 400);
}

TEST_F(EconomyTest, AwardsComeLateButAreNeverLostOrPaidTwice) {
    Start();
    Economics::Instance().CreateCreditAward();
    RunSeconds(1);
    Economics::Instance().QuestCreditAward();
    RunSeconds(0.6);
    // The first award is paid 1.6 seconds after it was made; the second, only 0.6 seconds old, is
    // still pending.
    EXPECT_EQ(Economics::Coins(), 200);

    // A pause pays the pending 500 at once. The wait after resuming is long enough to show a
    // second payment, if there were one.
    Send(PauseEvent{true});
    EXPECT_EQ(Economics::Coins(), 700);
    Send(PauseEvent{false});
    RunSeconds(2);
    EXPECT_EQ(Economics::Coins(), 700);
}

TEST_F(EconomyTest, SpendingNeverGoesBelowZero) {
    // This spelling is the key under which the coins are stored.
    Settings().SetInt("Coinss", 500);
    EXPECT_FALSE(Economics::TrySpend(501));
    EXPECT_TRUE(Economics::TrySpend(500));
    EXPECT_EQ(Economics::Coins(), 0);
}

TEST_F(EconomyTest, AnInactiveEconomyBecomesLegacyWhereEverythingIsFree) {
    Start(Economics::Mode::Inactive);
    EXPECT_EQ(Economics::EconomicsMode(), Economics::Mode::Legacy);
    // The catalogue holds a decoration that costs 500, so the total of 0 comes from the mode.
    EXPECT_EQ(CreateData::Instance().GetTotalCost(), 0);
    EXPECT_THROW(Root().Add<Economics>(), std::logic_error);
}

TEST_F(EconomyTest, EnergyRefillsInStepsAndPaysMissedOnesAtOnce) {
    StartWithEnergy(5);
    QuestEnergy& energy = QuestEnergy::Instance();
    EXPECT_FALSE(energy.EnergyBuyQuest());
    // Each second adds 20, so getting from 5 to 100 takes five steps, the last of them cut off at
    // 100.
    EXPECT_NEAR(TotalSeconds(energy.TimeToFullEnergy()), 5, 0.1);

    RunSeconds(1.1);
    EXPECT_EQ(energy.Energy(), 25);
    device.SkipWallClock(3600);
    RunFrames();
    EXPECT_EQ(energy.Energy(), 100);

    energy.currentLevelIndex = [] { return 10; };
    EXPECT_TRUE(energy.EnergyBuyQuest());
    // Buying leaves 80, and 0.9 seconds are too short for a step. Had the time spent at 100 been
    // saved up, the energy would be full again.
    RunSeconds(0.9);
    EXPECT_EQ(energy.Energy(), 80) << "a full supply banks no time";
}

TEST_F(EconomyTest, AnUnreadableRefillDateDoesNotStopTheRefill) {
    // With a date that can't be parsed, the refill still gives its 20 after one second.
    Settings().SetString("energyLastRefill", "soon");
    StartWithEnergy(0);
    RunSeconds(1.1);
    EXPECT_EQ(QuestEnergy::Instance().Energy(), 20);
}

TEST_F(EconomyTest, WithoutTheRemoteSwitchQuestsAreFree) {
    Settings().SetInt("energy", 0);
    Start();
    RunSeconds(2);
    EXPECT_EQ(QuestEnergy::Instance().Energy(), 0);
    EXPECT_TRUE(QuestEnergy::Instance().IsEnergyForQuestAvailable());
}

TEST(FormatCreditTest, GroupsThousandsWithTheLocalesSeparator) {
    // The row with -100 guards against a separator right after the minus sign. The last separator
    // is a single character but several bytes long in UTF-8.
    const struct {
        int amount;
        std::string_view separator, text;
    } cases[] = {
        {999, ",", "999"},
        {1000, ",", "1,000"},
        {-100, ",", "-100"},
        {-1234567, ",", "-1,234,567"},
        {1234567, ".", "1.234.567"},
        {-12500, " ", "-12 500"},
        {12500, "\u202F", "12\u202F500"},
    };
    for (const auto& [amount, separator, text] : cases) EXPECT_EQ(Economics::FormatCredit(amount, separator), text);
}

}  // namespace
}  // namespace quelmora
