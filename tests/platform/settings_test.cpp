#include <climits>
#include <cmath>
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/desktop/storage/sqlite_settings.h"
#include "play/device/temporary_folder.h"
#include "play/device/virtual_clock.h"

namespace quelmora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct StoredSettings : testing::Test {
    SqliteSettings Open() const { return {folder.Path(), clock}; }

    /// Ends a child process with the complaint that opening gave.
    void OpenAndExit() const {
        try {
            Open();
        } catch (const std::runtime_error& error) {
            std::cerr << error.what();
        }
        _exit(0);
    }

    TemporaryFolder folder;
    VirtualClock clock{{}};
};

TEST_F(StoredSettings, KeepTheirValuesAndTypes) {
    {
        SqliteSettings settings = Open();
        settings.SetInt("int", INT_MAX - 1);
        settings.AddInt("int", 5);
        settings.SetFloat("whole", 2);
        settings.SetFloat("nan", NAN);
        settings.SetString("it's", "12\0\xFF"s);
        settings.SetString("empty", "");
        settings.SetInt("gone", 1);
        settings.Save();
        settings.DeleteKey("gone");
    }
    const SqliteSettings settings = Open();
    EXPECT_EQ(settings.GetInt("int"), INT_MAX);
    EXPECT_EQ(settings.GetFloat("whole"), 2);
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
                clock.SleepUntil(frame / 60.0);
                settings.Poll();
            }
        },
    };
    int coins = 0;
    for (const auto& commit : commits) {
        ++coins;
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
    Open().SetString("long", std::string(50'000, 'a'));
    EXPECT_TRUE(Open().HasKey("long"));

    fs::resize_file(database, 10'000);
    EXPECT_FALSE(Open().HasKey("long"));
    EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-1"), 5000u);
    EXPECT_EQ(fs::file_size(folder.Path() / "settings.db.damaged-2"), 10'000u);
}

TEST_F(StoredSettings, RefuseASecondCopyWithoutHarmingTheFirst) {
    Open();
    {
        SqliteSettings first = Open();
        EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
        first.SetInt("coins", 3);
    }
    EXPECT_EQ(Open().GetInt("coins"), 3);
}

TEST_F(StoredSettings, ExplainAReadOnlyFolder) {
    constexpr uid_t NOBODY = 65534;
    Open();
    fs::permissions(folder.Path(), fs::perms{0555});
    const auto openWithoutPrivileges = [&] {
        if (getuid() == 0 && setuid(NOBODY) != 0) _exit(1);
        OpenAndExit();
    };
    EXPECT_EXIT(openWithoutPrivileges(), testing::ExitedWithCode(0), "can't be saved in .*read-only");
    fs::permissions(folder.Path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace quelmora
