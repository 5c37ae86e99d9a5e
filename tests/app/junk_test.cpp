/*
 * Damages the files and settings that the game keeps, then checks that it still starts, names what
 * it can't use and lets a slime be played. The file tests plant slimes and junk in the data folder
 * of a running game, restart it through the script and look at the log, the screen and the disk.
 * What they plant has to be on disk before the restart, since that is when the game looks through
 * its folders. The settings test needs no restart: it slips a wrapper around the device's settings
 * store before its first script runs.
 */
#include <climits>
#include <cmath>
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/storage/slime_storage.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "slime/slimer.h"
#include "support/errands.h"
#include "support/game_fixture.h"

namespace quelmora {
namespace {

namespace fs = std::filesystem;
using namespace SlimeStorage;

class JunkFilesTest : public GameFixture {
protected:
    JunkFilesTest() {
        player.Run("set-int OnBoardComplete 1\nwait 1");
        // This slime is left intact, so that a test can tell whether the junk harmed its
        // neighbours.
        keptName = PlantSlime("Kept", "kept");
    }

    static fs::path DataFolder() { return Device().files->PersistentFolder(); }

    std::string keptName;
};

TEST_F(JunkFilesTest, JunkAmongTheSlimesIsNamedAndSparesTheRest) {
    constexpr std::uintmax_t HUGE_SIZE = std::uintmax_t{1} << 40;  // all holes, so it takes no room
    const std::pair<const char*, void (*)(const std::string&)> damages[] = {
        {"Empty", [](const std::string& path) { fs::resize_file(path, 0); }},
        {"Cut", [](const std::string& path) { fs::resize_file(path, 100); }},
        {"Huge", [](const std::string& path) { fs::resize_file(path, HUGE_SIZE); }},
    };
    // Each kind of damage hits both the slime's file and its icon. The setting is overwritten on
    // each pass, so the restart finds it naming the last slime, Huge.
    for (const auto& [label, damage] : damages) {
        const std::string name = PlantSlime(label, label);
        damage(GetPersistentFname(name));
        damage(GetPersistentIconFname(name));
        player.Run("set-text slimeName " + name);
    }
    // Opening a pipe for reading normally blocks until someone writes to it, so a start that
    // simply opened this icon would hang. The real icon has to go first, as mkfifo fails on a path
    // that exists.
    const std::string pipe = GetPersistentIconFname(PlantSlime("Pipe", "pipe"));
    fs::remove(pipe);
    mkfifo(pipe.c_str(), 0600);
    for (const fs::path folder : {GetPersistentFilePath(), GetPersistentIconPath()}) {
        // The names try a bare extension, a wrong one, malformed user names, a premade slime's
        // name, and one with an invalid UTF-8 byte, a line break and braces that a formatter would
        // take for a placeholder.
        for (const char* name : {".slm", "notes.txt", "stray.slm", "stray.jpg", "__user_$$$@@.slm", "\xff\n{}.slm",
                                 "__user_1$9-9-9$a$1.slm", "clear_purple.slm", "clear_purple.jpg"}) {
            std::ofstream(folder / name) << "junk";
        }
        fs::create_directories(folder / "folder.slm/inner.slm");
        // The target is relative to the link's own folder, so the link points to itself and can't
        // be opened.
        fs::create_symlink("loop.slm", folder / "loop.slm");
    }

    player.Run(R"(restart
        wait 1
        expect log Metadata error
        expect log Error loading icon file
        expect log File too large
        expect log This slime file is damaged)");
    for (const auto& [label, damage] : damages) {
        player.Run(fmt::format("scroll-to Slime-{0}\ntap Slime-{0}\nwait 0.5", label));
        player.Run("expect text NotificationPanel Unable to open the slime\ngo-home");
    }
    player.Run(R"(scroll-to Slime-Kept
        tap Slime-Kept
        wait 1
        expect log Illegal CutoutStorage file header
        expect log Unsupported file version
        expect log it ends too early)");
    // The identifier shows that the tapped slime was really loaded, not merely that a screen
    // opened.
    EXPECT_EQ(Slimer::Instance().slimeUUID, "kept");
    PlayASlime(player);
}

TEST_F(JunkFilesTest, WhatASaveCutOffLeftBehindGoesAtTheNextStartAndNothingElse) {
    const std::string whole = PlantSlime("Whole", "whole");
    const std::string faceless = PlantSlime("Faceless", "faceless");
    // The opposite case to the stray icons: a slime that lost its icon must keep its file.
    fs::remove(GetPersistentIconFname(faceless));
    // This makes a name but no file, so an icon stored under it belongs to no slime.
    const std::string gone = CreateUserFname("gone", true, false, "Gone", "dc");
    const std::string wonAndGone = CreateUserFname("won", true, true, "Won", "dc", "00003_");
    const fs::path slimes = GetPersistentFilePath();
    const fs::path icons = GetPersistentIconPath();
    // Files that writes cut off never finished, and the icons of slimes whose file was never written or is deleted.
    const fs::path leftovers[] = {
        DataFolder() / ".unfinished-17", slimes / ".unfinished-4242",        icons / ".unfinished-4242",
        GetPersistentIconFname(gone),    GetPersistentIconFname(wonAndGone),
    };
    std::string misspelt = gone;
    // One more separator is enough to make the name malformed: a$b would become a$$b.
    misspelt.replace(misspelt.find('$'), 1, "$$");
    // Names that the game gives no file of its own.
    const fs::path others[] = {
        DataFolder() / ".unfinished-",
        slimes / ".unfinished-12a",
        icons / ".unfinished-7.jpg",
        icons / "__user_stray.jpg",
        icons / "clear_purple.jpg",
        icons / (gone + ".png"),
        GetPersistentIconFname(misspelt),
        GetPersistentIconFname(wonAndGone.substr(0, wonAndGone.find('$')) + "$2-6$won$1$1$dc@V29u"),
    };
    for (const fs::path& file : leftovers) std::ofstream(file) << "junk";
    for (const fs::path& file : others) std::ofstream(file) << "junk";
    // It has a leftover's name but is a folder, so it must stay.
    fs::create_directory(slimes / ".unfinished-5");

    player.Run("restart\nwait 1\nexpect shown Slime-Whole");
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : others) EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(slimes / ".unfinished-5"));
    EXPECT_TRUE(fs::exists(GetPersistentFname(faceless)));
    EXPECT_TRUE(fs::exists(GetPersistentFname(whole)));
    EXPECT_TRUE(fs::exists(GetPersistentIconFname(whole)));
}

// While a slime may still be there, its icon stays: the next start, once the folder is back, has nothing to draw anew.
TEST_F(JunkFilesTest, IconsStayWhileTheirSlimesAreOutOfReach) {
    // The paths are worked out before anything moves: the slimes' folder, the place where things
    // are hidden, the target of the links, and the case's own slime file.
    struct Places {
        fs::path slimes, away, drive, slimeFile;
    };
    struct Case {
        const char* label;  ///< also the slime's
        void (*hide)(const Places&);
        void (*bringBack)(const Places&);
        int startsAway = 1;
    };
    const auto moveAway = [](const Places& at) { fs::rename(at.slimes, at.away); };
    const auto moveBack = [](const Places& at) {
        // Renaming onto a folder that isn't empty fails, so the new one has to go first.
        fs::remove_all(at.slimes);  // what the start made instead, still without a slime
        fs::rename(at.away, at.slimes);
    };
    const Case cases[] = {
        // Moved away for a while, over one start or two: what the first one made in its place is no slimes' folder.
        {"Away", moveAway, moveBack},
        {"LongAway", moveAway, moveBack, 2},
        {"Linked",  // its own file a link to nowhere
         [](const Places& at) {
             fs::rename(at.slimeFile, at.away);
             // Nothing exists at the drive's path in this case, so the link dangles.
             fs::create_symlink(at.drive, at.slimeFile);
         },
         [](const Places& at) {
             fs::remove(at.slimeFile);
             fs::rename(at.away, at.slimeFile);
         }},
        {"Unmounted",  // on a drive that isn't there
         [](const Places& at) {
             // The folder moves to the drive, a link takes its place, and then the drive vanishes
             // from under the link. Bringing the drive back leaves the link standing, so this case
             // comes last: later ones would run behind it.
             fs::rename(at.slimes, at.drive);
             fs::create_directory_symlink(at.drive, at.slimes);
             fs::rename(at.drive, at.away);
         },
         [](const Places& at) { fs::rename(at.away, at.drive); }},
    };
    const fs::path kept = GetPersistentIconFname(keptName);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        const std::string name = PlantSlime(each.label, fmt::format("{}-uuid", each.label));
        // The path ends in a slash, which parent_path strips. With the slash, the check for a link
        // further down would look at the folder behind it instead.
        const Places places{fs::path(GetPersistentFilePath()).parent_path(), DataFolder() / "elsewhere",
                            DataFolder() / "drive", GetPersistentFname(name)};
        // The counterpart to the icons that must stay: it has no slime at all, so it must go once
        // the slimes' folder is back as a plain folder.
        const fs::path stray = GetPersistentIconFname(CreateUserFname("gone", true, false, "Gone", "dc"));
        std::ofstream(stray) << "junk";
        each.hide(places);
        for (int start = 0; start < each.startsAway; ++start) player.Run("restart\nwait 1");
        EXPECT_TRUE(fs::exists(GetPersistentIconFname(name)));
        EXPECT_TRUE(fs::exists(kept));

        each.bringBack(places);
        player.Run(fmt::format("restart\nwait 1\nscroll-to Slime-{0}\nexpect shown Slime-{0}", each.label));
        EXPECT_TRUE(fs::exists(GetPersistentIconFname(name)));
        EXPECT_TRUE(fs::exists(kept));
        // A folder behind a link is never taken to be whole.
        EXPECT_EQ(fs::exists(stray), fs::is_symlink(places.slimes));
    }
}

// One leftover that can't be removed is named in the log, and the others go all the same.
TEST_F(JunkFilesTest, ALeftoverThatStaysStopsNoOther) {
    const std::string gone = CreateUserFname("gone", true, false, "Gone", "dc");
    // The two names differ in these four letters alone, which gives two stray icons.
    std::string lost = gone;
    lost.replace(lost.find("gone"), 4, "lost");
    const fs::path leftovers[] = {
        DataFolder() / ".unfinished-17",
        GetPersistentFilePath() + ".unfinished-18",
        GetPersistentIconFname(gone),
        GetPersistentIconFname(lost),
    };
    // The list must stand in the order in which the start removes the files, because the number of
    // the failing operation is taken as a place in it. With failing at 2, leftovers[1] stays and
    // the other three go.
    for (int failing = 1; failing <= std::ssize(leftovers); ++failing) {
        SCOPED_TRACE(failing);
        for (const fs::path& file : leftovers) std::ofstream(file) << "junk";
        player.Run(fmt::format("answer disk fail {}\nrestart\nwait 1\nexpect log Scripted disk failure", failing));
        for (int n = 1; n <= std::ssize(leftovers); ++n)
            EXPECT_EQ(fs::exists(leftovers[n - 1]), n == failing) << leftovers[n - 1];
    }
}

TEST_F(JunkFilesTest, ADamagedDatabaseIsSetAsideAndTheSlimesStay) {
    const fs::path database = DataFolder() / "settings.db";
    player.Run("pause");
    // Removing the file before writing the junk gives the junk a file of its own, so a handle
    // still open on the old database can't write over it.
    fs::remove(database);
    fs::remove(database.string() + "-wal");
    std::ofstream(database) << std::string(5000, 'x');
    player.Run("restart\nwait 1\nexpect log The settings are damaged\nexpect shown Slime-Kept");
    PlayASlime(player);
}

TEST_F(JunkFilesTest, WithoutAFolderToSaveInThePlayerIsToldAndPlaysOn) {
    fs::remove_all(DataFolder() / "Slimes");
    // A plain file now holds the folder's name, so the folder can't be made.
    std::ofstream(DataFolder() / "Slimes") << "junk";
    player.Run(R"(restart
        wait 1.5
        expect log New slimes can't be saved
        include steps/win-first-level.play
        expect log Unable to save slime)");
    PlayASlime(player);
}

struct Junk {
    int number;
    float fraction;
    const char* text;
};

// GoogleTest finds this by its name and would otherwise print the raw bytes of the struct.
void PrintTo(const Junk& junk, std::ostream* out) { *out << junk.number; }

/// Puts junk under each key just before the game first reads it.
class JunkSettings : public SettingsStore {
public:
    JunkSettings(std::unique_ptr<SettingsStore> real, Junk junk) : real(std::move(real)), junk(junk) {}

    // A key not met yet is said to exist, so that code which asks first goes on to read it and
    // gets the junk.
    bool HasKey(std::string_view key) const override { return !known.contains(key) || real->HasKey(key); }

    int GetInt(std::string_view key, int fallback) const override {
        // The junk goes into the real store, so later reads find it there until the game writes
        // something else. The fallback counts only for a key that was met and has no value.
        if (Meet(key)) real->SetInt(key, junk.number);
        return real->GetInt(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback) const override {
        if (Meet(key)) real->SetFloat(key, junk.fraction);
        return real->GetFloat(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        if (Meet(key)) real->SetString(key, junk.text);
        return real->GetString(key, fallback);
    }

    void DeleteKey(std::string_view key) override { Changing(key).DeleteKey(key); }
    void SetInt(std::string_view key, int value) override { Changing(key).SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { Changing(key).SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Changing(key).SetString(key, value); }
    bool Save() override { return real->Save(); }

private:
    /// True the first time.
    bool Meet(std::string_view key) const { return known.emplace(key).second; }

    // Marks the key as met before it changes, so that a value the game has written itself isn't
    // replaced by junk at its first read.
    SettingsStore& Changing(std::string_view key) {
        Meet(key);
        return *real;
    }

    std::unique_ptr<SettingsStore> real;
    Junk junk;
    // Mutable because the const getters record keys here. The transparent comparison lets a
    // string_view be looked up without a copy.
    mutable std::set<std::string, std::less<>> known;
};

class JunkSettingsTest : public testing::TestWithParam<Junk> {};

TEST_P(JunkSettingsTest, TheGameNamesWhatItCannotUseAndPlaysOn) {
    Player player({.seed = static_cast<std::uint64_t>(GetParam().number)});
    player.SetScriptFolder(TestData("../scripts"));
    // The wrapper takes over the real store and then its place, before the first script runs.
    Device().settings = std::make_unique<JunkSettings>(std::move(Device().settings), GetParam());
    std::vector<std::string> errors;
    const Subscription watch = Log::Written().Subscribe([&errors](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });

    player.Run("remote EnergyActive 1\nwait 1\nmonkey 120\ngo-home\nset-int gachaCount 0\nwait 1");
    PlayASlime(player);
    // An empty list passes too: these errors are allowed, not required.
    EXPECT_THAT(errors,
                testing::Each(testing::ContainsRegex("[fF]irstRunTime|Unable to change slime|Gacha number exceeded")));

    // By now the junk has been met, so playing on must bring no further errors.
    errors.clear();
    player.Run("stir 1");
    EXPECT_THAT(errors, testing::IsEmpty());
}

// The cases are named by index, since a test name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, JunkSettingsTest,
                         testing::Values(Junk{INT_MAX, INFINITY, "3155378975999999999"},  // the last date there is
                                         Junk{INT_MIN, NAN, "../\xff{}$@,;"}, Junk{-1, -1, ""}, Junk{1, 1e30f, "0"}),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace quelmora
