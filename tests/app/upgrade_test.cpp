/*
 * Starts the game on settings as an older release, or none, left them and checks that it ends at
 * version 4.1 with the right credits, album locks and onboarding state. The old settings go in by
 * script before the first wait, during which the upgrade runs.
 */
#include "core/catalogue/create_data.h"
#include "core/economy/economics.h"
#include "platform/platform.h"
#include "platform/settings_store.h"
#include "shell/screens/onboarding.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

// The first field is a script that lays down the old settings; the others are what must hold after
// the upgrade.
struct Upgrade {
    const char* stored;
    const char* firstVersion;
    int credits;
    bool keepsOldElements;
    bool skipsOnboarding;
};

class UpgradeTest : public GameFixture, public testing::WithParamInterface<Upgrade> {};

TEST_P(UpgradeTest, RunsTheStepsOfEachReleaseSince) {
    const Upgrade& expected = GetParam();
    player.Run(expected.stored);
    player.Run("wait 1\nexpect setting CurAppVersion 4.1");
    EXPECT_EQ(Settings().GetString("FirstAppVersion"), expected.firstVersion);
    EXPECT_EQ(Economics::Instance().Credits(), expected.credits);
    EXPECT_EQ(CreateData::Instance().allProtos.At("__proto_thermochromic").IsLockedInAlbum(),
              !expected.keepsOldElements);
    EXPECT_EQ(Onboarding::Instance().IsDone(), expected.skipsOnboarding);
}

// The parts of a version count as numbers, not as text: 3.80 comes after 3.9.2, so it misses the
// step that brings 3.9.2 to 500 credits. Unreadable versions end up like a new install.
INSTANTIATE_TEST_SUITE_P(
    Versions, UpgradeTest,
    testing::Values(Upgrade{"", "4.1", 400, false, false},
                    Upgrade{"set-text CurAppVersion junk\nset-text FirstAppVersion ???", "4.1", 400, false, false},
                    Upgrade{"set-float appVersion 2.7", "0.2.0", 500, true, true},
                    Upgrade{"set-text CurAppVersion 3.9.2\nset-text FirstAppVersion 3.5", "3.5", 500, true, true},
                    Upgrade{"set-text CurAppVersion 3.80\nset-text FirstAppVersion 3.5", "3.5", 400, true, true},
                    Upgrade{"set-text CurAppVersion 4.0.0\nset-text FirstAppVersion 4.0.0", "4.0.0", 400, false, true}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace quelmora
