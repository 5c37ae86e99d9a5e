/*
 * Swaps in a made-up list of locked elements, then pauses and resumes the game to check which
 * notifications it schedules, in what words, and that resuming withdraws them.
 */
#include "app/notifications/notif_helper.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

using NotificationsTest = GameFixture;

TEST_F(NotificationsTest, AnnouncesOneElementForEachLockThatIsStillRunning) {
    player.Run("wait 1\nskip 4000");
    // After the skip the 60-minute lock has run out, and the two equal ones of 1440 minutes share
    // one notification.
    NotifHelper::Instance().unavailableElements = [] {
        return std::vector<UnavailableElementData>{
            {.lockMinutes = 60}, {.lockMinutes = 1440, .elemName = "Clay"}, {.lockMinutes = 1440, .elemName = "Clay"}};
    };
    // A reference, so each later check sees the device's current schedule.
    const auto& scheduled = player.GetDevice().record.scheduled;
    player.Run("pause\nexpect setting NotificationIDs 301440");
    ASSERT_EQ(scheduled.size(), 1);
    EXPECT_EQ(scheduled.at(301440).title, "New Slime Unlocked !!!");
    EXPECT_EQ(scheduled.at(301440).text, "🎁🎉 Clay 🎊💥");
    EXPECT_LT(std::chrono::abs(scheduled.at(301440).deliverAt - ScriptedDevice::FIRST_START - std::chrono::days(1)),
              std::chrono::seconds(1));

    player.Run("resume\nremote LONGLOCK_ELEMENT_NAME false\nwait 1");
    EXPECT_TRUE(scheduled.empty());
    player.GetDevice().answers.facts.androidApiLevel = 23;
    player.Run("pause");
    EXPECT_EQ(scheduled.at(301440).title, "");
    EXPECT_EQ(scheduled.at(301440).text, "New DIY slime unlocked!");
}

}  // namespace
}  // namespace quelmora
