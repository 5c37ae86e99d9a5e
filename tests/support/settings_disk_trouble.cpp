/*
 * Puts a SQLite file system in front of the default one, so that databases opened from then on
 * pass through it. Writes, truncations and syncs look at a shared state first: with a failure set
 * they return its error and leave the real file alone, otherwise they forward the call. The
 * constructor registers the file system and the destructor removes it; the methods between them
 * just change the state. Databases opened through it must be closed before it goes.
 */
#include "support/settings_disk_trouble.h"

#include <cerrno>
#include <optional>
#include <stdexcept>

#include "play/device/sqlite_shim.h"

namespace quelmora {

namespace {

using Kind = SettingsDiskTrouble::Kind;

struct Trouble {
    // An empty value lets the calls through. The two are separate, so a write can succeed and the
    // sync after it fail.
    std::optional<Kind> writes, syncs;
    int systemError = 0;  ///< what the last failure left in errno
};

// Kept outside the class because SQLite calls plain functions, which get no pointer to the test's
// object.
Trouble trouble;
std::optional<SqliteShim> troubledDisk;

sqlite3_file* Real(sqlite3_file* file) { return SqliteShim::Real(file); }

/// What the system's calls would have made SQLite answer.
int Fail(Kind kind, int ioError) {
    switch (kind) {
        // A full disk has its own result code for a write. A truncation or sync keeps the code
        // passed in, such as SQLITE_IOERR_FSYNC, and just errno tells that space ran out.
        case Kind::Full: trouble.systemError = ENOSPC; return ioError == SQLITE_IOERR_WRITE ? SQLITE_FULL : ioError;
        case Kind::ReadOnly: trouble.systemError = EROFS; return ioError;
        case Kind::Faulty: trouble.systemError = EIO; return ioError;
    }
    return ioError;
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (trouble.writes) return Fail(*trouble.writes, SQLITE_IOERR_WRITE);
    return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (trouble.writes) return Fail(*trouble.writes, SQLITE_IOERR_TRUNCATE);
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    if (trouble.syncs) return Fail(*trouble.syncs, SQLITE_IOERR_FSYNC);
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    // Answers with the made-up errno once something has failed. `Heal` doesn't clear it, since it
    // stands for the last failure; before any failure the real file answers.
    if (operation == SQLITE_FCNTL_LAST_ERRNO && trouble.systemError != 0) {
        *static_cast<int*>(argument) = trouble.systemError;
        return SQLITE_OK;
    }
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int GetLastError(sqlite3_vfs* /*vfs*/, int /*size*/, char* /*text*/) { return trouble.systemError; }

sqlite3_io_methods TroubledMethods() {
    sqlite3_io_methods methods = SqliteShim::PassingMethods();
    methods.xWrite = Write;
    methods.xTruncate = Truncate;
    methods.xSync = Sync;
    methods.xFileControl = FileControl;
    return methods;
}

}  // namespace

SettingsDiskTrouble::SettingsDiskTrouble() {
    if (troubledDisk) throw std::logic_error("One troubled disk at a time");
    trouble = {};
    // The default must be looked up before the registration below, or the shim would find itself
    // as the file system to forward to.
    troubledDisk.emplace(sqlite3_vfs_find(nullptr), "troubled", TroubledMethods());
    troubledDisk->vfs.xGetLastError = GetLastError;
    // The 1 makes it the default, so code that opens a database without naming a file system gets
    // it too.
    sqlite3_vfs_register(&troubledDisk->vfs, 1);
}

SettingsDiskTrouble::~SettingsDiskTrouble() {
    // SQLite keeps a pointer to this structure in its list, so it has to be taken out before the
    // shim is destroyed.
    sqlite3_vfs_unregister(&troubledDisk->vfs);
    troubledDisk.reset();
    trouble = {};
}

void SettingsDiskTrouble::FailWrites(Kind kind) { trouble.writes = kind; }
void SettingsDiskTrouble::FailSyncs(Kind kind) { trouble.syncs = kind; }
void SettingsDiskTrouble::Heal() { trouble.writes = trouble.syncs = std::nullopt; }

}  // namespace quelmora
