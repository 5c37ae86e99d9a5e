/*
 * Counts the game's writes, removals and folder creations on the real disk and makes the chosen
 * one fail or kill the process. The count comes before the disk is touched, except that a fatal
 * write first leaves part of its bytes behind.
 */
#include "play/device/faulty_files.h"

#include <csignal>

#include <sys/resource.h>

namespace quelmora {

namespace {

/// The system signals the write that would take a file past the limit.
void DieOnceAFileHolds(std::size_t size) {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit{size, size};
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

void FaultyFiles::Write(const std::string& path, ByteView bytes) {
    const std::optional<FileFault>& fault = answers.fileFault;
    if (fault && fault->countdown == 1 && fault->effect == FileFault::Effect::KillProcess) {
        // A write of 100 bytes gets a limit of 50 and dies midway. An empty write never crosses
        // its limit, so CountOperation kills the process instead.
        DieOnceAFileHolds(bytes.size() / 2);
        DiskFiles::Write(path, bytes);
    }
    CountOperation(path);
    if (answers.protectsPackagedFolder && path.starts_with(PackagedFolder())) return;
    DiskFiles::Write(path, bytes);
}

void FaultyFiles::Remove(const std::string& path) {
    CountOperation(path);
    DiskFiles::Remove(path);
}

void FaultyFiles::CreateFolder(const std::string& path) {
    CountOperation(path);
    DiskFiles::CreateFolder(path);
}

void FaultyFiles::CountOperation(const std::string& path) {
    ++operations;
    std::optional<FileFault>& fault = answers.fileFault;
    if (!fault || --fault->countdown > 0) return;
    if (fault->effect == FileFault::Effect::KillProcess) std::raise(SIGKILL);
    // Cleared before the throw, so the fault strikes once and later operations succeed.
    fault.reset();
    throw FileError("Scripted disk failure at " + path);
}

}  // namespace quelmora
