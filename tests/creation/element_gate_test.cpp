/*
 * Plays through the locks on the creation buttons, from the tap on a locked element to the moment
 * it opens. A test edits entries of the catalogue, opens the creation screen in one economics
 * mode, then taps buttons and lets the scripted player run steps and expectations. Quest, time,
 * price and long locks are covered, each with the panel or badge it leads to. The mode and the
 * long lock flag live in shared singletons, so they are set before the screen opens.
 */
#include "app/start_up/remote_settings.h"
#include "app/unlock_reward.h"
#include "core/economy/economics.h"
#include "core/usage/installation.h"
#include "creation/creation_fixture.h"
#include "quests/quest_manager.h"

namespace quelmora {
namespace {

class ElementGateTest : public CreationFixture {
protected:
    // Gives a reference into the catalogue itself, so an assignment through it changes the element
    // that the screen will show.
    static CreateElementProto& Base(std::string_view name) { return Catalogue().allProtos.At(name); }

    // Writes both settings on every call, so a value from an earlier test does not carry over, and
    // does so before Open, which may already depend on them.
    void OpenIn(Economics::Mode mode, bool isLongLock = false) {
        Installation::Instance().isLongLock = isLongLock;
        Economics::Instance().economicsMode = mode;
        Open();
    }
};

TEST_F(ElementGateTest, AQuestLockLeadsToTheQuests) {
    // The level is stored counting from zero, while the panel shows it counting from one: 4 is
    // read as level 5.
    Base("__proto_sticky").questLevelUnlocking = 4;
    OpenIn(Economics::Mode::Legacy);
    Tap("CreateProtoButton-Sticky");
    player.Run(
        "expect text QuestLockPanel/Description level 5\nexpect shown QuestLockPanel/DecoText\n"
        "expect hidden QuestLockPanel/ProtoText\ntap GotoQuestButton\nwait 1\nexpect hidden CreatePanel");
    EXPECT_TRUE(QuestManager::Instance().IsActive());
}

TEST_F(ElementGateTest, TimeLocksCountDownAndOpenOneAfterAnother) {
    Base("__proto_sticky").lockMinutes = 10;
    Base("__proto_fluffy").lockMinutes = 20;
    OpenIn(Economics::Mode::Inactive);
    Creator().OnInitApp();
    EXPECT_EQ(Creator().gate.timeLocks.UnavailableElements().size(), 2u);

    // Fluffy waits behind Sticky, so its button is still hidden while the first lock runs.
    player.Run("frames 1\nexpect hidden CreateProtoButton-Fluffy");
    Tap("CreateProtoButton-Sticky");
    // 600 seconds are Sticky's 10 minutes. The panel then closes without a tap, Sticky turns new
    // and Fluffy moves up to show its own lock. The setting's name ends in the lock's minutes,
    // here 10.
    player.Run(R"(expect shown ProtoNewTimer
        expect event ElementLock
        skip 600
        frames 2
        expect hidden ElementUnavailablePanel
        expect shown CreateProtoButton-Sticky/NewBadge
        expect shown CreateProtoButton-Fluffy/UnavailableBadge
        tap CreateProtoButton-Sticky
        expect event ElementUnlock
        expect setting NewProtoIsUsed10 1)");
}

TEST_F(ElementGateTest, APriceIsTakenFromTheBalanceThatWasChecked) {
    OpenIn(Economics::Mode::Active);
    // Set after the screen has opened, so the price has to be read when the button is tapped.
    Base("__proto_sticky").cost = 300;
    Base("__proto_fluffy").cost = 101;
    Tap("CreateProtoButton-Sticky");
    player.Run("expect text PurchaseAvailablePanel/Title Get Slime\ntap PurchaseAvailablePanel/BuyButton\nwait 0.5");
    // Buying Sticky leaves 100 credits, so Fluffy at 101 is refused by a single credit. Sticky's
    // second tap then goes straight to stirring, with no purchase panel.
    player.Run("expect setting credits 100\ntap PurchaseDonePanel/OkButton");

    Tap("CreateProtoButton-Fluffy");
    player.Run("tap PurchaseUnavailablePanel/OkButton");
    Tap("CreateProtoButton-Sticky");
    EXPECT_EQ(Creator().GetState(), CreateState::ProtoStir);
}

TEST_F(ElementGateTest, ALongLockThatRanOutIsPresentedAndOpensACreation) {
    OpenIn(Economics::Mode::Legacy, true);
    Tap("CreateProtoButton-Sticky");
    // 200000 seconds are two days and about seven and a half hours, so locks of up to two days run
    // out during the pause.
    player.Run("expect text DaysText 3\npause\nskip 200000\nresume");

    // With the remote setting still off, a lock that ran out is not presented. The same call
    // succeeds once the setting is on.
    EXPECT_FALSE(UnlockReward::Instance().ShowUnlockReward());
    RemoteSettings::Instance().showUnlockedReward = true;
    ASSERT_TRUE(UnlockReward::Instance().ShowUnlockReward());
    player.Run(R"(wait 1
        tap ClickBox
        wait 1
        tap RewardTryButton
        wait 1
        expect hidden UnlockRewardPanel
        expect shown CreateProtoButton-Clear/PurchaseDoneFX)");
}

}  // namespace
}  // namespace quelmora
