/*
 * Serves settings from memory and writes them to the database later. The constructor loads the
 * values, or sets a damaged database aside and starts with an empty one. The setters change the
 * map and note the key in `changedKeys`, and `Save` commits those keys. `Poll` has to be called
 * regularly, since it triggers the delayed commit and the retries. Attempts end in `OnFailure` or
 * `OnSuccess`, which limit the notices sent to listeners.
 */
#include "platform/desktop/storage/sqlite_settings.h"

#include <unistd.h>

#include "platform/support/log.h"

namespace quelmora {

namespace fs = std::filesystem;

namespace {

constexpr double COMMIT_DELAY = 0.5;
constexpr double RETRY_DELAY = 10;
constexpr double NOTICE_INTERVAL = 60;

/// SQLite tells little of why a file didn't open: it tries again read-only, and reports that try.
SaveProblem ProblemOpening(const fs::path& database, SaveProblem reported) {
    if (reported == SaveProblem::FolderInTheWay || reported == SaveProblem::DiskFull) return reported;
    // SQLite creates its log beside the database, so the folder must be writable too.
    if (access(database.parent_path().c_str(), W_OK) != 0) {
        const SaveProblem folder = ProblemOfSystemError(errno);
        if (folder != SaveProblem::Unknown) return folder;
    }
    // A database that doesn't exist yet fails here as well, with ENOENT, which says nothing about
    // permission.
    if (access(database.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM)) return SaveProblem::NoPermission;
    return reported;
}

/// Moves the database and its log to a name that no earlier casualty has, and returns that name. When it can't, both
/// stay as they were and `failure` says why.
fs::path SetAside(const fs::path& database, std::error_code& failure) {
    const std::string log = database.string() + "-wal";
    std::string aside;
    for (int number = 1;; ++number) {
        aside = fmt::format("{}.damaged-{}", database.string(), number);
        const bool isTaken = fs::exists(aside, failure);
        if (failure) return {};
        if (!isTaken) break;
    }
    std::error_code noLog;
    // SQLite looks for the log under the database's name plus "-wal", so the pair must keep
    // matching names. A missing log isn't a failure; `noLog` tells whether there is one to move
    // back if the next rename fails.
    fs::rename(log, aside + "-wal", noLog);
    fs::rename(database, aside, failure);
    if (!failure) return aside;
    if (!noLog) fs::rename(aside + "-wal", log, noLog);
    return {};
}

}  // namespace

SqliteSettings::SqliteSettings(const fs::path& folder, const Clock& clock) : clock(clock) {
    const fs::path path = fs::absolute(folder / "settings.db").lexically_normal();  // where the player can find it
    try {
        // A plain `std::runtime_error` from here already has words for the player, and passes by
        // the `catch`, which takes only the derived `DatabaseError`.
        OpenOrStartAfresh(path);
    } catch (const DatabaseError& error) {
        if (error.cause == DatabaseError::Cause::InUse) {
            throw std::runtime_error(
                fmt::format("Quelmora is already running with the data folder {}", folder.string()));
        }
        Log::Error("Could not open the settings {}: {}", path.string(), error.what());
        throw std::runtime_error(WithCause(fmt::format("Progress can't be saved in {}", path.string()),
                                           ProblemOpening(path, error.problem)));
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
        // Closes a database that opened but couldn't be read, before its files are renamed.
        database.reset();
        std::error_code failure;
        setAside = SetAside(path, failure);
        if (failure) {
            Log::Error("The settings are damaged ({}), and could not be set aside: {}", error.what(),
                       failure.message());
            throw std::runtime_error(
                WithCause(fmt::format("Your progress couldn't be read from {}, and the file couldn't be moved aside "
                                      "to start afresh",
                                      path.string()),
                          ProblemOfSystemError(failure.value())) +
                " The file is kept as it was.");
        }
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
    // An unchanged value costs no commit. A value of another type counts as a change, and so does
    // NaN, which never equals itself.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    MarkChanged(key);
}

void SqliteSettings::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) MarkChanged(key);
}

void SqliteSettings::MarkChanged(std::string_view key) {
    // Counted from the first uncommitted change, so a stream of changes can't put the commit off:
    // those at 10.0 and 10.4 are both due at 10.5. After a failure the keys remain, so new changes
    // leave the retry time alone too.
    if (changedKeys.empty()) commitTime = clock.RealTime() + COMMIT_DELAY;
    changedKeys.emplace(key);
}

bool SqliteSettings::Save() {
    if (changedKeys.empty()) return true;
    try {
        database->Commit(values, changedKeys);
        // Cleared only after the commit has succeeded, and before `OnSuccess`, which checks it.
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
    lastProblem = error.problem;
    const double now = clock.RealTime();
    // After a notice at 100, failures from 110 to 150 are just logged, and one at 160 sends the
    // next notice.
    if (lastNoticeTime && now < *lastNoticeTime + NOTICE_INTERVAL) return;
    lastNoticeTime = now;
    saveFailing.Emit(error.problem);
}

void SqliteSettings::OnSuccess() {
    // Listeners hear of a recovery only if they had a notice, and once no change and no sync is
    // outstanding. Clearing `lastNoticeTime` then lets the next failure be announced at once.
    if (!lastNoticeTime || !changedKeys.empty() || isSyncOwed) return;
    lastNoticeTime.reset();
    savedAgain.Emit();
}

void SqliteSettings::Poll() {
    const double now = clock.RealTime();
    // With nothing changed `Save` returns at once, so `commitTime` may stay in the past.
    if (now >= commitTime) Save();
    if (isSyncOwed && now >= syncTime) SyncToDisk();
}

void SqliteSettings::OnPause(bool isPaused) {
    if (!isPaused) return;
    // Saving comes first so that the sync covers what it has just committed.
    Save();
    SyncToDisk();
}

}  // namespace quelmora
