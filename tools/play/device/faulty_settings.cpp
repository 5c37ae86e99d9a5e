#include "play/device/faulty_settings.h"

#include <csignal>
#include <optional>

#include "play/device/sqlite_shim.h"

namespace quelmora {

namespace {

DeviceAnswers* deviceAnswers = nullptr;

/// Whether this write goes through; one that kills the process writes half of itself first.
bool Allows(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    if (!deviceAnswers || !deviceAnswers->settingsFault) return true;
    std::optional<FileFault>& fault = deviceAnswers->settingsFault;
    if (--fault->countdown > 0) return true;
    if (fault->effect == FileFault::Effect::Fail) return false;
    SqliteShim::Real(file)->pMethods->xWrite(SqliteShim::Real(file), bytes, size / 2, offset);
    std::raise(SIGKILL);
    return false;
}

int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    if (!Allows(file, bytes, size, offset)) return SQLITE_IOERR_WRITE;
    return SqliteShim::Real(file)->pMethods->xWrite(SqliteShim::Real(file), bytes, size, offset);
}

sqlite3_io_methods FaultyMethods() {
    sqlite3_io_methods methods = SqliteShim::PassingMethods();
    methods.xWrite = Write;
    return methods;
}

}  // namespace

void UseFaultySettingsDisk(DeviceAnswers* answers) {
    deviceAnswers = answers;
    sqlite3_vfs* realDisk = sqlite3_vfs_find("unix");
    static SqliteShim faultyDisk(realDisk ? realDisk : sqlite3_vfs_find(nullptr), "scripted-faults", FaultyMethods());
    // A test's own troubled disk may lie over the real one, and then it stays on top.
    const bool isRealOnTop = sqlite3_vfs_find(nullptr) == sqlite3_vfs_find("unix");
    if (isRealOnTop || !sqlite3_vfs_find(faultyDisk.vfs.zName)) sqlite3_vfs_register(&faultyDisk.vfs, isRealOnTop);
}

}  // namespace quelmora
