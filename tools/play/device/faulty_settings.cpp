#include "play/device/faulty_settings.h"

#include <csignal>
#include <optional>

#include <sqlite3.h>

namespace quelmora {

namespace {

DeviceAnswers* deviceAnswers = nullptr;
sqlite3_vfs* realDisk = nullptr;

/// One open file: its real one lies right behind it.
struct FaultyFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file)->real; }

/// Whether this write goes through; one that kills the process writes half of itself first.
bool Allows(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    if (!deviceAnswers || !deviceAnswers->settingsFault) return true;
    std::optional<FileFault>& fault = deviceAnswers->settingsFault;
    if (--fault->countdown > 0) return true;
    if (fault->effect == FileFault::Effect::Fail) return false;
    Real(file)->pMethods->xWrite(Real(file), bytes, size / 2, offset);
    std::raise(SIGKILL);
    return false;
}

int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    if (!Allows(file, bytes, size, offset)) return SQLITE_IOERR_WRITE;
    return Real(file)->pMethods->xWrite(Real(file), bytes, size, offset);
}

int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), bytes, size, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* isLocked) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), isLocked);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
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
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int size, void** memory) {
    return Real(file)->pMethods->xFetch(Real(file), offset, size, memory);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, memory);
}

const sqlite3_io_methods METHODS = {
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

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    faulty->base.pMethods = nullptr;
    const int code = realDisk->xOpen(realDisk, name, faulty->real, flags, outFlags);
    if (faulty->real->pMethods) faulty->base.pMethods = &METHODS;
    return code;
}

// The rest is the real disk's.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return realDisk->xDelete(realDisk, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return realDisk->xAccess(realDisk, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return realDisk->xFullPathname(realDisk, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return realDisk->xDlOpen(realDisk, name); }
void DlError(sqlite3_vfs*, int size, char* message) { realDisk->xDlError(realDisk, size, message); }
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))() { return realDisk->xDlSym(realDisk, library, symbol); }
void DlClose(sqlite3_vfs*, void* library) { realDisk->xDlClose(realDisk, library); }
int Randomness(sqlite3_vfs*, int size, char* out) { return realDisk->xRandomness(realDisk, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return realDisk->xSleep(realDisk, microseconds); }
int CurrentTime(sqlite3_vfs*, double* now) { return realDisk->xCurrentTime(realDisk, now); }
int GetLastError(sqlite3_vfs*, int size, char* message) { return realDisk->xGetLastError(realDisk, size, message); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return realDisk->xCurrentTimeInt64(realDisk, now); }

}  // namespace

void UseFaultySettingsDisk(DeviceAnswers* answers) {
    static sqlite3_vfs faultyDisk;
    deviceAnswers = answers;
    if (!realDisk) {
        realDisk = sqlite3_vfs_find("unix");
        if (!realDisk) realDisk = sqlite3_vfs_find(nullptr);
        faultyDisk = {
            .iVersion = 2,
            .szOsFile = static_cast<int>(sizeof(FaultyFile)) + realDisk->szOsFile,
            .mxPathname = realDisk->mxPathname,
            .zName = "scripted-faults",
            .xOpen = Open,
            .xDelete = Delete,
            .xAccess = Access,
            .xFullPathname = FullPathname,
            .xDlOpen = DlOpen,
            .xDlError = DlError,
            .xDlSym = DlSym,
            .xDlClose = DlClose,
            .xRandomness = Randomness,
            .xSleep = Sleep,
            .xCurrentTime = CurrentTime,
            .xGetLastError = GetLastError,
            .xCurrentTimeInt64 = CurrentTimeInt64,
        };
    }
    // A test's own troubled disk may lie over the real one, and then it stays on top.
    const bool isRealOnTop = sqlite3_vfs_find(nullptr) == realDisk;
    if (isRealOnTop || !sqlite3_vfs_find(faultyDisk.zName)) sqlite3_vfs_register(&faultyDisk, isRealOnTop);
}

}  // namespace quelmora
