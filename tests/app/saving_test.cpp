#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <sys/wait.h>

#include "collection/gallery/slime_gallery.h"
#include "core/economy/economics.h"
#include "core/storage/slime_storage.h"
#include "engine/render/image_codec.h"
#include "platform/desktop/storage/disk_files.h"
#include "platform/desktop/storage/settings_database.h"
#include "platform/settings_store.h"
#include "play/sample_gift.h"
#include "quests/levels/quest_data.h"
#include "quests/results/rewards.h"
#include "support/errands.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

namespace fs = std::filesystem;

constexpr int COINS_AT_FIRST = 1000;
constexpr int COINS_FOR_A_WIN = 500;
constexpr int COINS_FOR_A_GIFT = 500;
const std::string NEW_GIFT_UUID = "newGift";

std::string NewGiftOpening() {
    return "open-link " + SampleGiftLink("gold", NEW_GIFT_UUID) + "\ninclude steps/open-gift.play";
}

/// The awards that have landed, which come in fives hundreds beside the few coins that a moving slime earns.
int AwardsOf(int coins) { return (Settings().GetInt(Economics::COINS_KEY) - COINS_AT_FIRST) / coins; }

/// After a restart: a won level has moved on with its slime or not at all, and has paid exactly when it moved on.
void ExpectWholeWin(Player&) {
    const std::string& uuid = QuestData::Instance().levels.front().uuid;
    const bool isStored = std::ranges::any_of(SlimeGallery::Instance().Entries(), [&](const SlimeUIElement& entry) {
        return entry.uuid == uuid && !entry.IsDeleteable();
    });
    EXPECT_EQ(Settings().GetInt(CURRENT_LEVEL_KEY), isStored ? 1 : 0);
    EXPECT_EQ(AwardsOf(COINS_FOR_A_WIN), isStored ? 1 : 0);
}

/// After a restart: a stored gift has paid once, and its link opened again pays no more; one that wasn't stored pays
/// once it is.
void ExpectWholeGift(Player& player) {
    const bool isStored = SlimeGallery::Instance().SlimeUuidExists(NEW_GIFT_UUID);
    EXPECT_EQ(Settings().HasKey("GiftPaid." + NEW_GIFT_UUID), isStored);
    EXPECT_EQ(AwardsOf(COINS_FOR_A_GIFT), isStored ? 1 : 0);

    player.Run(NewGiftOpening() + "\nwait 2");
    EXPECT_TRUE(SlimeGallery::Instance().SlimeUuidExists(NEW_GIFT_UUID));
    EXPECT_EQ(AwardsOf(COINS_FOR_A_GIFT), 1);
}

/// After a restart: a win and a gift of the same run are each whole on their own, whichever of them a fault cut off.
void ExpectWholeWinAndGift(Player&) {
    const std::string& uuid = QuestData::Instance().levels.front().uuid;
    const bool isWon = std::ranges::any_of(SlimeGallery::Instance().Entries(), [&](const SlimeUIElement& entry) {
        return entry.uuid == uuid && !entry.IsDeleteable();
    });
    const bool isGiven = SlimeGallery::Instance().SlimeUuidExists(NEW_GIFT_UUID);
    EXPECT_EQ(Settings().GetInt(CURRENT_LEVEL_KEY), isWon ? 1 : 0);
    EXPECT_EQ(Settings().HasKey("GiftPaid." + NEW_GIFT_UUID), isGiven);
    EXPECT_EQ(AwardsOf(COINS_FOR_A_WIN), (isWon ? 1 : 0) + (isGiven ? 1 : 0));
}

/// Makes the folder a player's who has seen the start and has only the coins that a new one has, and returns the
/// script that `write` makes meanwhile (a gift link needs the device).
std::string PrepareReturningPlayer(const fs::path& folder, const std::function<std::string()>& write) {
    Player player({.dataFolder = folder});
    player.Run(fmt::format("set-int OnBoardComplete 1\nset-int {} {}\nwait 1", Economics::COINS_KEY, COINS_AT_FIRST));
    std::string script = write();
    player.Finish();
    return script;
}

/// Plays the script in the play tool's own process, and returns whether a fault killed it.
bool PlayUntilKilled(const fs::path& folder, const std::string& script, bool isDeveloper = false) {
    std::ofstream(folder / "save.play") << script;
    const fs::path program = DiskFiles::DefaultPackagedFolder().replace_filename("quelmora-play");
    const int status = std::system(fmt::format("cd '{0}' && exec '{1}' {3}--data '{2}' '{2}/save.play'",
                                               fs::path(TestData("../scripts")).string(), program.string(),
                                               folder.string(), isDeveloper ? "--developer " : "")
                                       .c_str());
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(wasKilled || status == 0);
    return wasKilled;
}

struct Saving {
    const char* name;
    std::string (*script)();  ///< from the selection
    void (*expectWhole)(Player&) = nullptr;
};

void PrintTo(const Saving& saving, std::ostream* out) { *out << saving.name; }

const Saving SAVINGS[] = {
    {"Creation", [] { return std::string("include steps/mix-a-slime.play\ntap CreateDoneButton"); }},
    {"Gift", NewGiftOpening, ExpectWholeGift},
    {"QuestResult", [] { return std::string("include steps/win-first-level.play"); }, ExpectWholeWin},
    // The gift's save while the win's coins are still flying.
    {"WinThenGift",
     [] { return "include steps/answer-first-level.play\nstir-until shown QuestSummaryPanel\n" + NewGiftOpening(); },
     ExpectWholeWinAndGift},
    {"Delete",
     [] {
         return std::string(
             "scroll-to Slime-Doomed\ntap Slime-Doomed/DeleteButton\nwait 0.5\ntap SlimeDeletePanel/YesButton");
     }},
};

/// Where a fault goes: "disk" for the slime files and pictures, "settings" for the settings database.
struct Fault {
    std::string_view target;
    std::string_view effect;

    std::optional<FileFault> DeviceAnswers::*Answer() const {
        return target == "disk" ? &DeviceAnswers::fileFault : &DeviceAnswers::settingsFault;
    }
    /// What the game logs when it meets the fault.
    std::string_view Log() const { return target == "disk" ? "Scripted disk failure" : "Could not save the settings"; }
};

/// Runs what saves with a fault in its first file operation, then in its second and so on, each time in a new copy of
/// a folder with earlier slimes.
class SavingTest : public testing::TestWithParam<Saving> {
protected:
    SavingTest() {
        Player player({.dataFolder = earlier.Path()});
        player.Run(
            fmt::format("set-int OnBoardComplete 1\nset-int {} {}\nwait 1", Economics::COINS_KEY, COINS_AT_FIRST));
        // The gift gives way to the quest's own slime, which has the same identifier.
        keptUuids = {"kept", QuestData::Instance().levels.front().uuid};
        PlantSlime("Kept", keptUuids[0]);
        PlantSlime("Doomed", "doomed");
        player.Run("set-text slimeName " + PlantSlime("Gift", keptUuids[1], false));
        script = GetParam().script();
        player.Finish();
    }

    /// `play` returns whether the fault went off.
    void ForEachOperation(const Fault& fault, const std::function<bool(const fs::path&, const std::string&)>& play) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(fmt::format("{} operation {}", fault.target, n));
            const TemporaryFolder data;
            fs::copy(earlier.Path(), data.Path(), fs::copy_options::recursive);
            const std::string faulty =
                fmt::format("wait 1.5\nanswer {} {} {}\n{}\nwait 1", fault.target, fault.effect, n, script);
            if (!play(data.Path(), faulty)) {
                ASSERT_GT(n, 2) << "too little was saved";
                return;
            }
            ExpectNothingLost(data.Path());
        }
    }

    void ExpectNothingLost(const fs::path& folder) const {
        Player player({.dataFolder = folder});
        player.SetScriptFolder(TestData("../scripts"));
        player.Run("wait 2\nexpect shown SlimeSelectPanel");
        for (const std::string& uuid : keptUuids) EXPECT_TRUE(SlimeGallery::Instance().SlimeUuidExists(uuid)) << uuid;

        const Files& files = *Device().files;
        for (const std::string& file : files.List(SlimeStorage::GetPersistentFilePath())) {
            const std::string name = fs::path(file).stem();
            EXPECT_NO_THROW(SlimeStorage::GetSlimeData(name)) << file;
            EXPECT_TRUE(files.Exists(SlimeStorage::GetPersistentIconFname(name))) << file;
        }
        for (const std::string& file : files.List(SlimeStorage::GetPersistentIconPath())) {
            EXPECT_NO_THROW(DecodeImage(files.Read(SlimeStorage::GetPersistentIconPath() + file))) << file;
            EXPECT_TRUE(files.Exists(SlimeStorage::GetPersistentFname(fs::path(file).stem().string()))) << file;
        }
        // Nor does anything half-written stay once the game has started again.
        for (const fs::path& searched : {folder, fs::path(SlimeStorage::GetPersistentFilePath()),
                                         fs::path(SlimeStorage::GetPersistentIconPath())}) {
            for (const fs::directory_entry& entry : fs::directory_iterator(searched))
                EXPECT_FALSE(entry.path().filename().string().starts_with(".unfinished-")) << entry.path();
        }
        if (GetParam().expectWhole) GetParam().expectWhole(player);
        player.Finish();
    }

    void FailEach(std::string_view target) {
        const Fault fault{target, "fail"};
        ForEachOperation(fault, [&](const fs::path& folder, const std::string& script) {
            Player player({.dataFolder = folder});
            player.SetScriptFolder(TestData("../scripts"));
            player.Run(script);
            std::optional<FileFault>& left = player.GetDevice().answers.*fault.Answer();
            const bool hasFailed = !left || left->countdown <= 0;
            if (hasFailed) player.Run(fmt::format("expect log {}\ngo-home", fault.Log()));
            if (!hasFailed) left.reset();  // or quitting would meet it
            player.Finish();
            return hasFailed;
        });
    }

    void KillAtEach(std::string_view target) {
        ForEachOperation({target, "kill"},
                         [](const auto& folder, const auto& script) { return PlayUntilKilled(folder, script); });
    }

    TemporaryFolder earlier;
    std::vector<std::string> keptUuids;
    std::string script;
};

TEST_P(SavingTest, NothingIsLostWhenAFileOperationFails) { FailEach("disk"); }

TEST_P(SavingTest, NothingIsLostWhenTheProcessIsKilled) { KillAtEach("disk"); }

TEST_P(SavingTest, NothingIsLostWhenTheSettingsCantBeWritten) { FailEach("settings"); }

TEST_P(SavingTest, NothingIsLostWhenTheProcessIsKilledInASettingsWrite) { KillAtEach("settings"); }

// The first gift's coins are still flying when the second one's save is cut off.
TEST(GiftsInARow, TheFirstKeepsItsCoinsWhenTheNextIsCutOff) {
    const TemporaryFolder data;
    const std::string script = PrepareReturningPlayer(data.Path(), [] {
        return fmt::format(R"(open-link {}
            include steps/open-gift.play
            until shown CloseGiftButton
            answer disk kill 1
            open-link {}
            frames 5
            tap OpenGiftButton
            wait 2)",
                           SampleGiftLink("gold", "firstGift"), SampleGiftLink("gold", NEW_GIFT_UUID));
    });
    const bool wasKilled = PlayUntilKilled(data.Path(), script);
    ASSERT_TRUE(wasKilled);

    Player next({.dataFolder = data.Path()});
    next.Run("wait 2");
    EXPECT_TRUE(SlimeGallery::Instance().SlimeUuidExists("firstGift"));
    EXPECT_FALSE(SlimeGallery::Instance().SlimeUuidExists(NEW_GIFT_UUID));
    EXPECT_EQ(AwardsOf(COINS_FOR_A_GIFT), 1);
    next.Finish();
}

// The developer's key skips to the next level's result while the first one's coins are still flying, and the second
// win's save is cut off.
TEST(WinsInARow, TheFirstKeepsItsCoinsWhenTheNextIsCutOff) {
    const TemporaryFolder data;
    PrepareReturningPlayer(data.Path(), [] { return std::string(); });
    const bool wasKilled = PlayUntilKilled(data.Path(), R"(wait 1.5
        key control down
        scroll-to ListQuestButton
        tap ListQuestButton
        wait 1
        tap QuestPlayButton
        until shown QuestSummaryPanel
        back
        until shown QuestButton
        tap QuestButton
        until shown QuestPlayButton
        expect setting QuestWinPending 0
        answer disk kill 1
        tap QuestPlayButton
        wait 2)",
                                           true);
    ASSERT_TRUE(wasKilled);

    Player next({.dataFolder = data.Path()});
    next.Run("wait 2");
    EXPECT_EQ(Settings().GetInt(CURRENT_LEVEL_KEY), 1);
    EXPECT_EQ(AwardsOf(COINS_FOR_A_WIN), 1);
    next.Finish();
}

/// A save whose files can't be written once its mark is stored, and the toast that tells the player so.
struct FailedSave {
    const char* name;
    std::string (*script)();
    std::string_view mark;
};

void PrintTo(const FailedSave& save, std::ostream* out) { *out << save.name; }

const FailedSave FAILED_SAVES[] = {
    {"Gift",
     [] {
         return fmt::format(R"(answer disk fail 1
            open-link {}
            wait 1
            tap OpenGiftButton
            until shown NotificationPanel
            expect log Scripted disk failure)",
                            SampleGiftLink("gold", NEW_GIFT_UUID));
     },
     "GiftPending"},
    {"QuestWin",
     [] {
         return std::string(R"(include steps/answer-first-level.play
            answer disk fail 1
            stir-until shown NotificationPanel
            expect log Scripted disk failure)");
     },
     WIN_PENDING_KEY},
};

class AFailedSave : public testing::TestWithParam<FailedSave> {};

// The run ends before the settings' next commit, which the withdrawn mark must not have waited for.
TEST_P(AFailedSave, LeavesNoMarkForTheNextStart) {
    const TemporaryFolder data;
    const std::string script = PrepareReturningPlayer(data.Path(), GetParam().script);
    PlayUntilKilled(data.Path(), "wait 1.5\n" + script + "\nanswer settings kill 1\nwait 3");
    EXPECT_FALSE(SettingsDatabase((data.Path() / "settings.db").string()).ReadAll().contains(GetParam().mark));

    Player next({.dataFolder = data.Path()});
    next.Run("wait 2");
    EXPECT_EQ(Settings().GetInt(CURRENT_LEVEL_KEY), 0);
    EXPECT_FALSE(SlimeGallery::Instance().SlimeUuidExists(NEW_GIFT_UUID));
    EXPECT_EQ(AwardsOf(COINS_FOR_A_WIN), 0);
    next.Finish();
}

INSTANTIATE_TEST_SUITE_P(Each, AFailedSave, testing::ValuesIn(FAILED_SAVES),
                         [](const auto& info) { return info.param.name; });

/// What the last run left half done, and what the next start makes of it.
struct LeftHalfDone {
    enum class Stored { Nothing, LevelsOwnSlime, GiftOfTheLevel, NewGift };

    const char* name;
    const char* settings;  ///< as the last run committed them
    Stored stored;
    int levelAfter;
    int awardsAfter;  ///< of 500 coins
};

void PrintTo(const LeftHalfDone& left, std::ostream* out) { *out << left.name; }

const LeftHalfDone LEFT_HALF_DONE[] = {
    {"WinBeforeItsPromotion", "set-int QuestWinPending 0", LeftHalfDone::Stored::LevelsOwnSlime, 1, 1},
    {"WinBeforeItsCoins", "set-int QuestWinPending 0\nset-int QuestCurrentLevel 1",
     LeftHalfDone::Stored::LevelsOwnSlime, 1, 1},
    {"WinWhoseSlimeWasLost", "set-int QuestWinPending 0", LeftHalfDone::Stored::Nothing, 0, 0},
    {"WinWithOnlyAGiftOfTheLevel", "set-int QuestWinPending 0", LeftHalfDone::Stored::GiftOfTheLevel, 0, 0},
    {"LevelsResetAfterAnEarlierWin", "set-int QuestCurrentLevel 0", LeftHalfDone::Stored::LevelsOwnSlime, 0, 0},
    {"StoredGift", "set-text GiftPending newGift", LeftHalfDone::Stored::NewGift, 0, 1},
    {"LostGift", "set-text GiftPending newGift", LeftHalfDone::Stored::Nothing, 0, 0},
};

class StartAfterAnInterruptedSave : public testing::TestWithParam<LeftHalfDone> {};

TEST_P(StartAfterAnInterruptedSave, CompletesOrForgetsIt) {
    const LeftHalfDone& left = GetParam();
    const TemporaryFolder data;
    {
        Player last({.dataFolder = data.Path()});
        last.Run(fmt::format("set-int OnBoardComplete 1\nset-int {} {}\nwait 1", Economics::COINS_KEY, COINS_AT_FIRST));
        const std::string& levelUuid = QuestData::Instance().levels.front().uuid;
        using Stored = LeftHalfDone::Stored;
        if (left.stored == Stored::LevelsOwnSlime) PlantSlime("Crunch Time", levelUuid, true, true);
        if (left.stored == Stored::GiftOfTheLevel) PlantSlime("Gift", levelUuid, false);
        if (left.stored == Stored::NewGift) PlantSlime("Gift", NEW_GIFT_UUID, false);
        last.Run(left.settings);
        last.Finish();
    }
    Player next({.dataFolder = data.Path()});
    next.Run("wait 2");
    EXPECT_EQ(Settings().GetInt(CURRENT_LEVEL_KEY), left.levelAfter);
    EXPECT_EQ(AwardsOf(COINS_FOR_A_WIN), left.awardsAfter);
    EXPECT_EQ(Settings().HasKey("GiftPaid." + NEW_GIFT_UUID), left.stored == LeftHalfDone::Stored::NewGift);
    EXPECT_FALSE(Settings().HasKey(WIN_PENDING_KEY));
    EXPECT_FALSE(Settings().HasKey("GiftPending"));
    next.Finish();
}

INSTANTIATE_TEST_SUITE_P(Each, StartAfterAnInterruptedSave, testing::ValuesIn(LEFT_HALF_DONE),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Each, SavingTest, testing::ValuesIn(SAVINGS),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quelmora
