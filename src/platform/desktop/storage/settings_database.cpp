/*
 * Stores typed settings in a single SQLite table of keys and values. The constructor opens and
 * locks the file and creates the table, `ReadAll` loads it, and `Commit` writes the changed keys
 * through `Store` in one transaction. Failures reach the caller through `Check`, which throws the
 * `DatabaseError` that `ErrorOf` builds from SQLite's code and the system's `errno`. A commit goes
 * to the write-ahead log, and `SyncToDisk` carries it on into the database file.
 */
#include "platform/desktop/storage/settings_database.h"

#include <cerrno>
#include <limits>

#include <sqlite3.h>

namespace quelmora {

namespace {

/// `systemError` is the errno that the failing call left, or 0: it tells a full disk from a read-only one.
DatabaseError ErrorOf(int code, int systemError) {
    using Cause = DatabaseError::Cause;
    const auto error = [code](Cause cause, SaveProblem problem) {
        return DatabaseError(cause, problem, sqlite3_errstr(code));
    };
    // An extended code keeps its primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778
    // & 0xFF is 10, which is SQLITE_IOERR.
    switch (code & 0xFF) {
        case SQLITE_BUSY: return error(Cause::InUse, SaveProblem::InUse);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // our statements are sound, so the table isn't ours
            return error(Cause::Damaged, SaveProblem::Unknown);
        case SQLITE_FULL: return error(Cause::Disk, SaveProblem::DiskFull);
        case SQLITE_READONLY:
        case SQLITE_PERM: return error(Cause::Disk, SaveProblem::ReadOnly);
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN: {
            const SaveProblem problem = ProblemOfSystemError(systemError);
            // An I/O error that the system doesn't explain is put down to the disk itself; a
            // failed open without an explanation stays Unknown.
            const bool isFaulty = problem == SaveProblem::Unknown && (code & 0xFF) == SQLITE_IOERR;
            return error(Cause::Disk, isFaulty ? SaveProblem::DiskErrors : problem);
        }
        default: return error(Cause::Disk, SaveProblem::Unknown);
    }
}

/// A failed write or sync leaves its errno with the file, the write-ahead log's or the database's; SQLite keeps one
/// itself only for the files that it can't open.
int LastSystemError(sqlite3* connection) {
    if (!connection) return 0;
    int error = 0;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
        log->pMethods) {
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    if (error == 0) sqlite3_file_control(connection, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    return error != 0 ? error : sqlite3_system_errno(connection);
}

std::string TextAt(sqlite3_stmt* row, int column) {
    // Taken as bytes with their length, a text keeps any zero bytes inside it. SQLite returns null
    // for an empty one.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

SettingValue ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite stores it
        default: return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC makes SQLite use the caller's memory without a copy, so the string must live
    // until the statement has run.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SettingsDatabase::SettingsDatabase(const std::string& path) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. Owning it before `Check` can
    // throw gets it closed.
    connection.reset(opened);
    Check(code);
    // `sqlite3_open` may fall back to read-only without an error.
    if (sqlite3_db_readonly(opened, "main")) Check(SQLITE_READONLY);

    // With a write-ahead log a commit waits for no disk, so it can't cost the game a frame.
    Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // BEGIN EXCLUSIVE takes the lock now, so a second process fails here at the latest, not at its
    // first commit. `value` has no declared type, so numbers and texts come back as the type they
    // were stored with.
    Execute("BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID; COMMIT");
}

SettingValues SettingsDatabase::ReadAll() {
    SettingValues values;
    const Statement rows = Prepare("SELECT key, value FROM settings");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return values;
}

void SettingsDatabase::Commit(const SettingValues& values, const std::set<std::string>& changedKeys) {
    // Before the `try`, as there is nothing to roll back if it fails.
    Execute("BEGIN");
    try {
        for (const std::string& key : changedKeys) {
            const auto found = values.find(key);
            Store(key, found == values.end() ? nullptr : &found->second);
        }
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        // Run without `Check`: SQLite may have rolled back already, and an exception here would
        // replace the one that is rethrown.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsDatabase::SyncToDisk() { Execute("PRAGMA wal_checkpoint"); }

void SettingsDatabase::Store(const std::string& key, const SettingValue* value) {
    // In both statements the key is the first placeholder; the second exists just when there is a
    // value.
    const Statement statement =
        Prepare(value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    Check(Bind(statement.get(), 1, key));
    if (value) std::visit([&](const auto& held) { Check(Bind(statement.get(), 2, held)); }, *value);
    Check(sqlite3_step(statement.get()));
}

int SettingsDatabase::Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    throw ErrorOf(code, LastSystemError(connection.get()));
}

void SettingsDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On an error SQLite leaves `statement` null, so throwing here leaks nothing.
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

}  // namespace quelmora
