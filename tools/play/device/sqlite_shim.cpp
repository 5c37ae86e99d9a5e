/*
 * Lays a thin SQLite VFS over a real one so that single file operations can be replaced. SQLite
 * allocates one block per open file: the shim's ShimFile comes first and the real VFS's file
 * follows it. Open opens the real file in the second part and points the first at the shim's
 * method table. The functions here pass each call on to the real file, apart from Fetch and
 * Unfetch. A user takes PassingMethods, swaps the entries it wants and hands the table to the
 * constructor.
 */
#include "play/device/sqlite_shim.h"

namespace quelmora {

namespace {

/// The shim's own file.
struct ShimFile {
    // SQLite treats the block as a sqlite3_file, so this has to be the first member.
    sqlite3_file base;
};

sqlite3_file* Below(sqlite3_file* file) { return SqliteShim::Real(file); }

int Close(sqlite3_file* file) { return Below(file)->pMethods->xClose(Below(file)); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return Below(file)->pMethods->xRead(Below(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    return Below(file)->pMethods->xWrite(Below(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Below(file)->pMethods->xTruncate(Below(file), size); }
int Sync(sqlite3_file* file, int flags) { return Below(file)->pMethods->xSync(Below(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Below(file)->pMethods->xFileSize(Below(file), size); }
int Lock(sqlite3_file* file, int level) { return Below(file)->pMethods->xLock(Below(file), level); }
int Unlock(sqlite3_file* file, int level) { return Below(file)->pMethods->xUnlock(Below(file), level); }
int CheckReservedLock(sqlite3_file* file, int* isReserved) {
    return Below(file)->pMethods->xCheckReservedLock(Below(file), isReserved);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Below(file)->pMethods->xFileControl(Below(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return Below(file)->pMethods->xSectorSize(Below(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Below(file)->pMethods->xDeviceCharacteristics(Below(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Below(file)->pMethods->xShmMap(Below(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Below(file)->pMethods->xShmLock(Below(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Below(file)->pMethods->xShmBarrier(Below(file)); }
int ShmUnmap(sqlite3_file* file, int remove) { return Below(file)->pMethods->xShmUnmap(Below(file), remove); }
int Fetch(sqlite3_file* /*file*/, sqlite3_int64 /*offset*/, int /*amount*/, void** pages) {
    *pages = nullptr;  // no mapped pages: everything goes through Read
    return SQLITE_OK;
}
// Fetch hands out no pages, so there is nothing to release.
int Unfetch(sqlite3_file* /*file*/, sqlite3_int64 /*offset*/, void* /*pages*/) { return SQLITE_OK; }

}  // namespace

sqlite3_io_methods SqliteShim::PassingMethods() {
    // Version 3 tells SQLite that the table reaches as far as the shared memory and page fetching
    // methods.
    return {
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
}

sqlite3_file* SqliteShim::Real(sqlite3_file* file) {
    // One ShimFile further on. With 8-byte pointers the real file starts 8 bytes into the block.
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<ShimFile*>(file) + 1);
}

SqliteShim::SqliteShim(sqlite3_vfs* real, const char* name, const sqlite3_io_methods& methods)
    : vfs(*real), real(real), methods(methods) {
    // Room for both parts: if the real VFS needs 120 bytes and ShimFile takes 8, SQLite allocates
    // 128.
    vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
    vfs.zName = name;
    vfs.pNext = nullptr;
    // Open finds its shim through this pointer, and open files point into `methods`, so the shim
    // must stay at one address while it is in use.
    vfs.pAppData = this;
    vfs.xOpen = Open;
}

int SqliteShim::Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    const SqliteShim& shim = *static_cast<const SqliteShim*>(vfs->pAppData);
    file->pMethods = nullptr;
    const int code = shim.real->xOpen(shim.real, name, Real(file), flags, outFlags);
    // SQLite calls xClose after a failed open if the methods are set. Following the real file's
    // state closes it exactly when it needs closing.
    if (Real(file)->pMethods) file->pMethods = &shim.methods;
    return code;
}

}  // namespace quelmora
