/*
 * Checks that settings kept in a SQLite file survive closing, a kill, a failing disk and a second
 * copy of the game, that damaged files are kept, and that the player is told in plain words when
 * saving can't work. Open makes a new store on the fixture's folder, so a test writes through one
 * store, lets it go out of scope and reads through the next. Tests of a kill or of file
 * permissions run the store in a child process.
 */
#include <climits>
#include <cmath>
#include <csignal>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/desktop/storage/sqlite_settings.h"
#include "play/device/temporary_folder.h"
#include "play/device/virtual_clock.h"
#include "support/settings_disk_trouble.h"

namespace quelmora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct StoredSettings : testing::Test {
    SqliteSettings Open() const { return {folder.Path(), clock}; }

    /// Ends a child process, run as a player without a superuser's rights, with the complaint that opening gave
    /// between brackets.
    void OpenAsPlayerAndExit() const {
        // The superuser passes over file permissions, so the child gives that up. The group goes
        // first, as the right to change it is lost with the user.
        if (getuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(1);
        try {
            Open();
        } catch (const std::runtime_error& error) {
            std::cerr << "[" << error.what() << "]";
        }
        // _exit runs no destructors, so the child leaves the parent's temporary folder in place.
        _exit(0);
    }

    /// The player's, where the tests run as the superuser.
    static void GiveToPlayer(const fs::path& path) {
        if (getuid() == 0 && chown(path.c_str(), NOBODY, NOBODY) != 0) throw std::runtime_error("chown");
    }

    static constexpr uid_t NOBODY = 65534;

    TemporaryFolder folder;
    VirtualClock clock{{}};
};

TEST_F(StoredSettings, KeepTheirValuesAndTypes) {
    {
        SqliteSettings settings = Open();
        settings.SetInt("int", INT_MAX - 1);
        // The sum would overflow, so it stops at INT_MAX.
        settings.AddInt("int", 5);
        settings.SetFloat("whole", 2);
        settings.SetFloat("nan", NAN);
        // The s suffix keeps the zero byte and what follows it; the value isn't valid UTF-8
        // either.
        settings.SetString("it's", "12\0\xFF"s);
        settings.SetString("empty", "");
        settings.SetInt("gone", 1);
        settings.Save();
        settings.DeleteKey("gone");
    }
    const SqliteSettings settings = Open();
    EXPECT_EQ(settings.GetInt("int"), INT_MAX);
    EXPECT_EQ(settings.GetFloat("whole"), 2);
    // A whole float isn't an int: the read gives the fallback.
    EXPECT_EQ(settings.GetInt("whole", -1), -1);
    EXPECT_TRUE(std::isnan(settings.GetFloat("nan")));
    EXPECT_EQ(settings.GetString("it's"), "12\0\xFF"s);
    EXPECT_EQ(settings.GetString("empty", "fallback"), "");
    EXPECT_FALSE(settings.HasKey("gone"));
}

TEST_F(StoredSettings, SurviveAKillAfterASaveAPauseOrASecond) {
    const std::function<void(SettingsStore&)> commits[] = {
        [](SettingsStore& settings) { settings.Save(); },
        [](SettingsStore& settings) { settings.OnPause(true); },
        [&](SettingsStore& settings) {
            for (int frame = 1; frame <= 60; ++frame) {  // steady changes must not put the commit off
                settings.SetInt("frame", frame);
                // Sixty steps of a sixtieth end at second 1, without a Save or a pause.
                clock.SleepUntil(frame / 60.0);
                settings.Poll();
            }
        },
    };
    int coins = 0;
    for (const auto& commit : commits) {
        ++coins;
        // SIGKILL runs no destructor, so the parent can read just what the commit wrote. Coins go
        // up with each way to commit, so a value left by an earlier one can't pass.
        const auto playAndDie = [&] {
            SqliteSettings settings = Open();
            settings.SetInt("coins", coins);
            commit(settings);
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(Open().GetInt("coins"), coins);
    }
}

TEST_F(StoredSettings, SetEachDamagedDatabaseAside) {
    const fs::path database = folder.Path() / "settings.db";
    std::ofstream(database) << std::string(5000, 'x');
    {
        SqliteSettings settings = Open();
        EXPECT_EQ(settings.SetAsideFile(), (folder.Path() / "settings.db.damaged-1").string());
        // Long enough to fill many pages, so that cutting the file to 10,000 bytes below is sure
        // to damage it.
        settings.SetString("long", std::string(50'000, 'a'));
    }
    EXPECT_TRUE(Open().HasKey("long"));
    EXPECT_EQ(Open().SetAsideFile(), "");

    fs::resize_file(database, 10'000);
    // This open sets the second damaged file aside as well, under the next number, so the first
    // one isn't overwritten.
    EXPECT_FALSE(Open().HasKey("long"));
    EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-1"), 5000u);
    EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-2"), 10'000u);
}

/// What the player was told while saving failed, with the time.
struct Notices {
    // The store reports through two events, noted here in one list: a problem when saving fails
    // and nullopt when it works again.
    explicit Notices(SettingsStore& settings, const Clock& clock)
        : failing(settings.saveFailing.Subscribe(
              [&](SaveProblem problem) { told.emplace_back(clock.RealTime(), problem); })),
          saved(settings.savedAgain.Subscribe([&] { told.emplace_back(clock.RealTime(), std::nullopt); })) {}

    std::vector<std::pair<double, std::optional<SaveProblem>>> told;
    // Declared after told, so these are destroyed before the list that their callbacks write to.
    Subscription failing, saved;
};

using Trouble = SettingsDiskTrouble::Kind;

const std::pair<Trouble, SaveProblem> TROUBLES[] = {
    {Trouble::Full, SaveProblem::DiskFull},
    {Trouble::ReadOnly, SaveProblem::ReadOnly},
    {Trouble::Faulty, SaveProblem::DiskErrors},
};

TEST_F(StoredSettings, TellWhileSavesFailAndKeepWhatALaterRetrySaves) {
    SettingsDiskTrouble disk;
    int coins = 0;
    for (const auto& [trouble, problem] : TROUBLES) {
        SCOPED_TRACE(static_cast<int>(problem));
        // Another amount for each trouble, so coins from the round before can't pass for these.
        coins += 100;
        const double start = clock.RealTime();
        {
            SqliteSettings settings = Open();
            const Notices notices(settings, clock);
            disk.FailWrites(trouble);
            settings.SetInt("Coinss", coins);
            settings.Save();
            for (int second = 1; second <= 75; ++second) {
                // A new key each second shows that changes made all through the trouble are kept,
                // from the first to the 75th.
                settings.SetInt("AlbumUnlock.Proto.Card" + std::to_string(second), 1);
                clock.SleepUntil(start + second);
                settings.Poll();
            }
            disk.Heal();
            clock.SleepUntil(start + 90);
            settings.Poll();

            // Told at once and a minute on, with retries between that say nothing; then told that it is over.
            using Told = decltype(notices.told);
            EXPECT_EQ(notices.told, (Told{{start, problem}, {start + 60, problem}, {start + 90, std::nullopt}}));
        }
        // The first store is closed by now, so these values come from the disk.
        const SqliteSettings settings = Open();
        EXPECT_EQ(settings.GetInt("Coinss"), coins);
        EXPECT_TRUE(settings.HasKey("AlbumUnlock.Proto.Card1"));
        EXPECT_TRUE(settings.HasKey("AlbumUnlock.Proto.Card75"));
    }
}

TEST_F(StoredSettings, TryAFailedPauseCheckpointAgain) {
    SettingsDiskTrouble disk;
    int coins = 0;
    for (const auto& [trouble, problem] : TROUBLES) {
        SCOPED_TRACE(static_cast<int>(problem));
        const double start = clock.RealTime();
        SqliteSettings settings = Open();
        const Notices notices(settings, clock);
        settings.SetInt("Coinss", ++coins);
        // Here the syncs fail and not the writes. The pause doesn't throw, the poll at 5 seconds
        // meets the same trouble without a second notice, and the one at 10 succeeds though
        // nothing new was set.
        disk.FailSyncs(trouble);
        EXPECT_NO_THROW(settings.OnPause(true));
        clock.SleepUntil(start + 5);
        settings.Poll();
        disk.Heal();
        clock.SleepUntil(start + 10);
        settings.Poll();

        using Told = decltype(notices.told);
        EXPECT_EQ(notices.told, (Told{{start, problem}, {start + 10, std::nullopt}}));
    }
}

TEST_F(StoredSettings, RefuseASecondCopyWithoutHarmingTheFirst) {
    Open();
    {
        SqliteSettings first = Open();
        EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
        // The refused copy must leave the first able to save.
        first.SetInt("coins", 3);
    }
    EXPECT_EQ(Open().GetInt("coins"), 3);
}

TEST_F(StoredSettings, NameWhatKeepsThemFromTheDiskInTheGamesWords) {
    const fs::path database = folder.Path() / "settings.db";
    const struct {
        const char* situation;
        std::function<void()> setUp;
        const char* cause;
    } cases[] = {
        {"a folder in the file's place", [&] { fs::create_directory(database); },
         "a folder stands where the file should be"},
        {"a read-only folder", [&] { fs::permissions(folder.Path(), fs::perms{0555}); }, "the folder is read-only"},
        {"a file that the player may not change",
         [&] {
             // Opening creates the file, which is then locked; the folder stays writable, so the
             // file is the cause.
             Open();
             fs::permissions(database, fs::perms{0444});
         },
         "the game isn't allowed to change the file"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.situation);
        // The player must own the folder, or its owner's rights would be to blame in each case.
        GiveToPlayer(folder.Path());
        each.setUp();
        // Exactly the game's words: SQLite's own go to the log.
        EXPECT_EXIT(OpenAsPlayerAndExit(), testing::ExitedWithCode(0),
                    fmt::format("\\[Your progress can't be saved in {}: {}\\.\\]", database.string(), each.cause));
        // Nothing can be removed from a read-only folder, so the rights come back before the
        // clean-up.
        fs::permissions(folder.Path(), fs::perms::owner_all);
        fs::remove_all(database);
    }
}

TEST_F(StoredSettings, KeepADamagedDatabaseThatCantBeSetAsideAsItWasAndSayWhy) {
    const fs::path database = folder.Path() / "settings.db";
    const std::string damaged(5000, 'x');
    std::ofstream(database) << damaged;
    GiveToPlayer(folder.Path());
    GiveToPlayer(database);
    // Renaming a file needs write access to its folder, so the damaged file, though the player's
    // own, has to stay.
    fs::permissions(folder.Path(), fs::perms{0555});
    EXPECT_EXIT(OpenAsPlayerAndExit(), testing::ExitedWithCode(0),
                fmt::format("could not be set aside: Permission denied.*\\[Your progress couldn't be read from {}, "
                            "and the file couldn't be moved aside to start afresh: the folder is read-only\\. The "
                            "file is kept as it was\\.\\]",
                            database.string()));
    fs::permissions(folder.Path(), fs::perms::owner_all);

    std::ostringstream kept;
    kept << std::ifstream(database).rdbuf();
    EXPECT_EQ(kept.str(), damaged);
    // One entry: no half-made new database or copy lies beside the damaged file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(SaveProblems, AreTheCausesThatTheSystemsErrorsShow) {
    // A used-up quota counts as a full disk, and a refused access as a read-only folder.
    const std::pair<int, std::string_view> cases[] = {
        {ENOSPC, "the disk is full"},
        {EDQUOT, "the disk is full"},
        {EROFS, "the folder is read-only"},
        {EACCES, "the folder is read-only"},
        {EIO, "the disk reports errors"},
        {EISDIR, "a folder stands where the file should be"},
        {ENOENT, ""},  // no guess
    };
    for (const auto& [error, words] : cases) EXPECT_EQ(CauseInWords(ProblemOfSystemError(error)), words) << error;
}

}  // namespace
}  // namespace quelmora
