/*
 * Plays the game against a settings disk that fails on demand and checks what the player is told,
 * what is logged and which progress survives. The disk and the temporary folder are made ahead of
 * the Player, which opens its settings there. A script then brings the game to a known state, the
 * trouble starts, and the next script runs on to the failed save. The last two tests do without
 * the disk class: one has the script answer a save with a failure, the other plants an unreadable
 * file.
 */
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "play/device/temporary_folder.h"
#include "play/player.h"
#include "shell/dialogs/toast.h"
#include "support/settings_disk_trouble.h"
#include "support/test_data.h"

namespace quelmora {
namespace {

using Trouble = SettingsDiskTrouble::Kind;

/// The whole game on a disk whose trouble the test chooses. An error that the test didn't expect fails it, and so
/// does an exception that reaches the main loop.
struct SettingsTrouble : testing::Test {
    SettingsTrouble() { player.SetScriptFolder(TestData("../scripts")); }
    void TearDown() override { player.Finish(); }

    SettingsDiskTrouble disk;  // before the game opens its settings
    // Declared ahead of player, whose initializer reads the path, and so destroyed after it.
    TemporaryFolder data;
    Player player{{.dataFolder = data.Path()}};
};

// The purchase holds in memory although its save fails, and a later retry writes it. The restart
// is the proof: the 1000 coins are read back as 0, and the card has no unlock button.
TEST_F(SettingsTrouble, ACardBoughtWhileTheDiskIsFullIsToldOfAndKeptOnceASaveGetsThrough) {
    player.Run("wait 1.5\ntap Toggle-Album\nwait 1\nset-int Coinss 1000\nwait 1");
    disk.FailWrites(Trouble::Full);
    // The waits after going home add up to 61 seconds: at 15 the notice must be hidden, at 61 the
    // minute is over and it's back.
    player.Run(R"(scroll-to Card-__proto_clay/UnlockButton
        tap Card-__proto_clay/UnlockButton
        wait 0.5
        tap WantTobuyPanel/YesButton
        frames 2
        expect text NotificationPanel can't be saved right now: the disk is full
        expect log Could not save the settings: database or disk is full

        # The retries say nothing more, whatever the screen, until a minute has gone by.
        go-home
        wait 15
        expect hidden NotificationPanel
        wait 46
        expect text NotificationPanel the disk is full)");

    disk.Heal();
    player.Run(R"(wait 11
        expect text NotificationPanel Your progress is saved again
        restart
        wait 1.5
        expect setting Coinss 0
        tap Toggle-Album
        wait 1
        scroll-to Card-__proto_clay
        expect hidden Card-__proto_clay/UnlockButton)");
}

// Only syncs fail here: the pause can't force the settings through to the disk. The player gets
// the same kind of notice as for a failed write, but the log line is another one.
TEST_F(SettingsTrouble, APauseWhoseCheckpointFailsIsAFailedSave) {
    disk.FailSyncs(Trouble::Faulty);
    player.Run(R"(wait 1.5
        set-int Coinss 5
        wait 1
        pause
        resume
        frames 2
        expect text NotificationPanel can't be saved right now: the disk reports errors
        expect log Could not write the saved settings through to the disk: disk I/O error)");
    disk.Heal();
    player.Run("wait 11\nexpect text NotificationPanel Your progress is saved again");
}

TEST(SettingsTroubleAtAWin, IsNamedInTheQuestsMessage) {
    const std::pair<Trouble, const char*> cases[] = {
        {Trouble::Full, "The disk is full."},
        {Trouble::ReadOnly, "The folder is read-only."},
        {Trouble::Faulty, "The disk reports errors."},
    };
    for (const auto& [trouble, cause] : cases) {
        SCOPED_TRACE(cause);
        SettingsDiskTrouble disk;
        const TemporaryFolder data;
        Player player({.dataFolder = data.Path()});
        player.SetScriptFolder(TestData("../scripts"));
        // The disk works until the game is up, so the first failure falls within the 0.7 seconds
        // that the next script waits.
        player.Run("wait 1.5\nset-int Coinss 1234\nwait 0.1");
        disk.FailWrites(trouble);
        // The notice of the first failure has gone by when the win can't be marked.
        player.Run(fmt::format(R"(wait 0.7
            expect text NotificationPanel can't be saved right now
            include steps/win-first-level.play
            expect text NotificationPanel Unable to save the slime.
            expect text NotificationPanel {}
            expect log Could not save the settings)",
                               cause));
        disk.Heal();
        player.Finish();
    }
}

// The settings' first failure is the win's mark: the notice that the game keeps trying comes after the quest's own
// message, which says what was lost, and doesn't replace it.
TEST(SettingsTroubleAtAWin, FromTheWinsMarkOnLetsTheQuestSayFirst) {
    const TemporaryFolder data;
    Player player({.dataFolder = data.Path()});
    player.SetScriptFolder(TestData("../scripts"));
    // One save is made to fail. The quest's message has to leave before the second notice is
    // looked for, hence the pair of until steps. QuestCurrentLevel stays 0 because the win wasn't
    // marked.
    player.Run(R"(set-int OnBoardComplete 1
        wait 1.5
        include steps/answer-first-level.play
        answer settings fail 1
        stir-until shown NotificationPanel
        frames 5
        expect text NotificationPanel Unable to save the slime.
        expect text NotificationPanel The disk reports errors.
        until hidden NotificationPanel
        until shown NotificationPanel
        expect text NotificationPanel can't be saved right now: the disk reports errors
        expect log Could not save the settings
        expect setting QuestCurrentLevel 0)");
    player.Finish();
}

TEST(SettingsSetAside, AreToldOfAtThatStartOnly) {
    const TemporaryFolder data;
    // The stream is a temporary that closes at the end of the statement, so the 5000 bytes are
    // written out before the Player looks for its settings.
    std::ofstream(data.Path() / "settings.db") << std::string(5000, 'x');
    Player player({.dataFolder = data.Path()});
    player.Run(R"(wait 0.3
        expect hidden NotificationPanel
        wait 1.2
        expect text NotificationPanel Your progress couldn't be read
        expect text NotificationPanel Your slimes are kept
        expect log Starting afresh)");
    // The folder's path isn't known to the script, so this part of the message is checked here.
    const Text& told = *Toast::Instance().GetObject().FindDeepChildren<Text>().at(0);
    EXPECT_THAT(told.text, testing::HasSubstr((data.Path() / "settings.db.damaged-1").string()));

    player.Run("restart\nwait 1.5\nexpect hidden NotificationPanel");
    player.Finish();
}

}  // namespace
}  // namespace quelmora
