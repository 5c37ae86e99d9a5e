#pragma once

#include <filesystem>
#include <optional>

#include "platform/clock.h"
#include "platform/desktop/storage/settings_database.h"
#include "platform/settings_store.h"

namespace quelmora {

/// The settings in memory, with "settings.db" behind them.
class SqliteSettings : public SettingsStore {
public:
    /// Sets a damaged database aside. Throws a message for the player, in the game's words, when the settings can't be
    /// opened, or are damaged and can't be set aside; SQLite's and the system's own words go to the log.
    SqliteSettings(const std::filesystem::path& folder, const Clock& clock);
    ~SqliteSettings() override { Save(); }

    bool HasKey(std::string_view key) const override { return values.contains(key); }
    void DeleteKey(std::string_view key) override;

    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }

    /// A failure is logged, and the changes are kept for another try.
    bool Save() override;
    SaveProblem LastProblem() const override { return lastProblem; }

    void Poll() override;
    void OnPause(bool isPaused) override;

    std::string SetAsideFile() const override { return setAside.string(); }

private:
    void Open(const std::filesystem::path& path);
    void OpenOrStartAfresh(const std::filesystem::path& path);

    /// Writes the log through to the database file, or tries again later.
    void SyncToDisk();
    void OnFailure(std::string_view attempt, const DatabaseError& error);
    void OnSuccess();

    void Set(std::string_view key, SettingValue value);
    void MarkChanged(std::string_view key);

    const Clock& clock;
    std::optional<SettingsDatabase> database;
    SettingValues values;
    std::set<std::string> changedKeys;
    double commitTime = 0;
    bool isSyncOwed = false;
    double syncTime = 0;
    std::optional<double> lastNoticeTime;  ///< while saving fails
    SaveProblem lastProblem = SaveProblem::Unknown;
    std::filesystem::path setAside;
};

}  // namespace quelmora
