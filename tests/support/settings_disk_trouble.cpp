#include "support/settings_disk_trouble.h"

#include <cerrno>
#include <optional>
#include <stdexcept>

#include <sqlite3.h>

namespace quelmora {

namespace {

using Kind = SettingsDiskTrouble::Kind;

struct Trouble {
    sqlite3_vfs* real = nullptr;
    std::optional<Kind> writes, syncs;
    int systemError = 0;  ///< what the last failure left in errno
};

Trouble trouble;

/// Our file comes first, and the real disk's file right after it.
struct TroubledFile {
    sqlite3_file base;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<TroubledFile*>(file)->Real(); }

/// What the system's calls would have made SQLite answer.
int Fail(Kind kind, int ioError) {
    switch (kind) {
        case Kind::Full: trouble.systemError = ENOSPC; return ioError == SQLITE_IOERR_WRITE ? SQLITE_FULL : ioError;
        case Kind::ReadOnly: trouble.systemError = EROFS; return ioError;
        case Kind::Faulty: trouble.systemError = EIO; return ioError;
    }
    return ioError;
}

int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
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
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* isReserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), isReserved);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    if (operation == SQLITE_FCNTL_LAST_ERRNO && trouble.systemError != 0) {
        *static_cast<int*>(argument) = trouble.systemError;
        return SQLITE_OK;
    }
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); }
int Fetch(sqlite3_file* /*file*/, sqlite3_int64 /*offset*/, int /*amount*/, void** pages) {
    *pages = nullptr;  // no mapped pages: everything goes through Read
    return SQLITE_OK;
}
int Unfetch(sqlite3_file* /*file*/, sqlite3_int64 /*offset*/, void* /*pages*/) { return SQLITE_OK; }

const sqlite3_io_methods TROUBLED_METHODS = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* troubled = reinterpret_cast<TroubledFile*>(file);
    troubled->base.pMethods = nullptr;
    const int code = trouble.real->xOpen(trouble.real, name, troubled->Real(), flags, outFlags);
    if (troubled->Real()->pMethods) troubled->base.pMethods = &TROUBLED_METHODS;
    return code;
}

int GetLastError(sqlite3_vfs* /*vfs*/, int /*size*/, char* /*text*/) { return trouble.systemError; }

sqlite3_vfs troubledVfs;

}  // namespace

SettingsDiskTrouble::SettingsDiskTrouble() {
    if (trouble.real) throw std::logic_error("One troubled disk at a time");
    trouble = {.real = sqlite3_vfs_find(nullptr)};
    troubledVfs = *trouble.real;
    troubledVfs.szOsFile = static_cast<int>(sizeof(TroubledFile)) + trouble.real->szOsFile;
    troubledVfs.zName = "troubled";
    troubledVfs.pNext = nullptr;
    troubledVfs.xOpen = Open;
    troubledVfs.xGetLastError = GetLastError;
    sqlite3_vfs_register(&troubledVfs, 1);
}

SettingsDiskTrouble::~SettingsDiskTrouble() {
    sqlite3_vfs_unregister(&troubledVfs);
    trouble = {};
}

void SettingsDiskTrouble::FailWrites(Kind kind) { trouble.writes = kind; }
void SettingsDiskTrouble::FailSyncs(Kind kind) { trouble.syncs = kind; }
void SettingsDiskTrouble::Heal() { trouble.writes = trouble.syncs = std::nullopt; }

}  // namespace quelmora
