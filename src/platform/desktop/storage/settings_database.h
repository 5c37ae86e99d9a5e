#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/save_problem.h"
#include "platform/support/typed_values.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quelmora {

using SettingValues = TypedValues<int, float, std::string>;
using SettingValue = SettingValues::mapped_type;

/// The message is SQLite's own, for the log.
struct DatabaseError : std::runtime_error {
    /// With Disk, `problem` is the disk's trouble, as far as SQLite and the system tell it.
    enum class Cause { InUse, Damaged, Disk };

    DatabaseError(Cause cause, SaveProblem problem, const std::string& message)
        : std::runtime_error(message), cause(cause), problem(problem) {}

    Cause cause;
    SaveProblem problem;
};

/// The SQLite file behind the settings, locked for as long as this lives. Failures throw `DatabaseError`.
class SettingsDatabase {
public:
    explicit SettingsDatabase(const std::string& path);

    SettingValues ReadAll();

    /// In one transaction; a changed key that `values` lacks is deleted.
    void Commit(const SettingValues& values, const std::set<std::string>& changedKeys);

    /// A commit survives the end of the process at once, and a power cut after this.
    void SyncToDisk();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    int Check(int code) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void Store(const std::string& key, const SettingValue* value);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace quelmora
