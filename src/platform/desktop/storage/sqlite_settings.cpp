#include "platform/desktop/storage/sqlite_settings.h"

#include "platform/support/log.h"

namespace quelmora {

namespace fs = std::filesystem;

namespace {

constexpr double COMMIT_DELAY = 0.5;
constexpr double RETRY_DELAY = 10;
constexpr double NOTICE_INTERVAL = 60;

SaveProblem ProblemOf(DatabaseError::Cause cause) {
    switch (cause) {
        case DatabaseError::Cause::Full: return SaveProblem::DiskFull;
        case DatabaseError::Cause::ReadOnly: return SaveProblem::ReadOnly;
        case DatabaseError::Cause::Faulty: return SaveProblem::DiskErrors;
        default: return SaveProblem::Unknown;
    }
}

/// Returns the new name, which no earlier casualty has.
fs::path SetAside(const fs::path& database) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", database.string(), number);
    }
    std::error_code noLog;
    fs::rename(database.string() + "-wal", aside + "-wal", noLog);
    fs::rename(database, aside);
    return aside;
}

}  // namespace

SqliteSettings::SqliteSettings(const fs::path& folder, const Clock& clock) : clock(clock) {
    try {
        OpenOrStartAfresh(folder / "settings.db");
    } catch (const DatabaseError& error) {
        if (error.cause == DatabaseError::Cause::InUse) {
            throw std::runtime_error(
                fmt::format("Quelmora is already running with the data folder {}", folder.string()));
        }
        throw std::runtime_error(fmt::format("Progress can't be saved in {} ({}). Is the folder read-only or full?",
                                             folder.string(), error.what()));
    }
}

void SqliteSettings::Open(const fs::path& path) {
    database.emplace(path);
    values = database->ReadAll();
}

void SqliteSettings::OpenOrStartAfresh(const fs::path& path) {
    try {
        Open(path);
    } catch (const DatabaseError& error) {
        if (error.cause != DatabaseError::Cause::Damaged) throw;
        database.reset();
        setAside = SetAside(path);
        Log::Warning("The settings are damaged ({}). Starting afresh; the old file is kept as {}", error.what(),
                     setAside.string());
        Open(path);
    }
}

int SqliteSettings::GetInt(std::string_view key, int fallback) const { return ValueOr(values, key, fallback); }

float SqliteSettings::GetFloat(std::string_view key, float fallback) const { return ValueOr(values, key, fallback); }

std::string SqliteSettings::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(values, key, std::string(fallback));
}

void SqliteSettings::Set(std::string_view key, SettingValue value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    MarkChanged(key);
}

void SqliteSettings::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) MarkChanged(key);
}

void SqliteSettings::MarkChanged(std::string_view key) {
    if (changedKeys.empty()) commitTime = clock.RealTime() + COMMIT_DELAY;
    changedKeys.emplace(key);
}

bool SqliteSettings::Save() {
    if (changedKeys.empty()) return true;
    try {
        database->Commit(values, changedKeys);
        changedKeys.clear();
        OnSuccess();
        return true;
    } catch (const DatabaseError& error) {
        commitTime = clock.RealTime() + RETRY_DELAY;
        OnFailure("save the settings", error);
        return false;
    }
}

void SqliteSettings::SyncToDisk() {
    try {
        database->SyncToDisk();
        isSyncOwed = false;
        OnSuccess();
    } catch (const DatabaseError& error) {
        isSyncOwed = true;
        syncTime = clock.RealTime() + RETRY_DELAY;
        OnFailure("write the saved settings through to the disk", error);
    }
}

void SqliteSettings::OnFailure(std::string_view attempt, const DatabaseError& error) {
    Log::Error("Could not {}: {}", attempt, error.what());
    const double now = clock.RealTime();
    if (lastNoticeTime && now < *lastNoticeTime + NOTICE_INTERVAL) return;
    lastNoticeTime = now;
    saveFailing.Emit(ProblemOf(error.cause));
}

void SqliteSettings::OnSuccess() {
    if (!lastNoticeTime || !changedKeys.empty() || isSyncOwed) return;
    lastNoticeTime.reset();
    savedAgain.Emit();
}

void SqliteSettings::Poll() {
    const double now = clock.RealTime();
    if (now >= commitTime) Save();
    if (isSyncOwed && now >= syncTime) SyncToDisk();
}

void SqliteSettings::OnPause(bool isPaused) {
    if (!isPaused) return;
    Save();
    SyncToDisk();
}

}  // namespace quelmora
