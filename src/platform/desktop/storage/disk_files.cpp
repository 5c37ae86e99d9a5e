/*
 * Reads, writes, lists and removes files through POSIX calls and `std::filesystem`, turning their
 * errors into a `FileError` with a readable reason. `Write` fills a temporary file in the target's
 * folder and renames it over the target, so a reader finds either the old content or the new. A
 * crash in between leaves the temporary file, which `List` hides, `ListEveryEntry` shows and
 * `RemoveUnfinishedWrites` deletes.
 */
#include "platform/desktop/storage/disk_files.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include "platform/desktop/storage/file_descriptor.h"
#include "platform/support/log.h"

namespace quelmora {

namespace fs = std::filesystem;

namespace {

/// Starts the name of a file that is still being written; a crash may leave one behind.
constexpr std::string_view UNFINISHED_PREFIX = ".unfinished-";

/// Far above any slime or photo. A file is read whole, so a larger one could exhaust the memory.
constexpr off_t LARGEST_FILE = 256 << 20;

/// The whole name that `Write` gives a file in progress: the prefix and a thread's number.
bool IsUnfinishedName(std::string_view name) {
    if (!name.starts_with(UNFINISHED_PREFIX)) return false;
    name.remove_prefix(UNFINISHED_PREFIX.size());
    // ".unfinished-4021" passes, while ".unfinished-" and ".unfinished-a1" don't and so are not
    // deleted.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// The default for `reason` is taken at the call, before formatting the message can change `errno`.
// A caller that does other work after the failure must save the error first, as `Write` does.
[[noreturn]] void Fail(std::string_view action, const std::string& path, std::error_code reason = LastError()) {
    throw FileError(fmt::format("Could not {} {}: {}", action, path, reason.message()),
                    ProblemOfSystemError(reason.value()));
}

// The slash at the end lets callers append a file name directly. From the working folder
// "/opt/game", "../data" becomes "/opt/data/".
std::string AsFolder(const fs::path& path) { return (fs::absolute(path) / "").lexically_normal(); }

// `write` may take fewer bytes than offered: of 10 it may take 6, and the next round offers the
// other 4. A call that a signal interrupts is repeated. On false, `errno` still holds the reason.
bool WriteAll(const FileDescriptor& file, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes = bytes.subspan(written);
    }
    return true;
}

/// A rename only survives a power cut once its folder is on the disk too.
void SyncFolder(const fs::path& folder) {
    const FileDescriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) fsync(handle.Get());
}

}  // namespace

DiskFiles::DiskFiles(const fs::path& persistent, const fs::path& packaged)
    : persistentFolder(AsFolder(persistent)), packagedFolder(AsFolder(packaged)) {
    DiskFiles::CreateFolder(persistentFolder);
}

fs::path DiskFiles::DefaultPackagedFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "assets"; }

bool DiskFiles::Exists(const std::string& path) const {
    // An error, such as a folder that may not be searched, counts as "doesn't exist".
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Bytes DiskFiles::Read(const std::string& path) const {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));  // a pipe would wait for ever
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) Fail("read", path);
    // Opening a folder for reading succeeds, so it has to be refused here.
    if (S_ISDIR(status.st_mode)) Fail("read", path, std::make_error_code(std::errc::is_a_directory));
    if (status.st_size > LARGEST_FILE) Fail("read", path, std::make_error_code(std::errc::file_too_large));

    Bytes bytes(status.st_size);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) Fail("read", path);
        // The file has shrunk since `fstat`; the buffer is then cut to what was read.
        if (count == 0) break;
        if (count > 0) filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

void DiskFiles::Write(const std::string& path, ByteView bytes) {
    // Not derived from the file's own name, which may already be as long as a name can be.
    const fs::path folder = fs::absolute(path).parent_path();
    // The same folder means the same file system, which `rename` needs. The thread's number keeps
    // the files of two threads apart.
    const fs::path unfinished = folder / fmt::format("{}{}", UNFINISHED_PREFIX, gettid());

    const FileDescriptor file(open(unfinished.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.IsOpen()) Fail("write", path);
    // The content must reach the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    if (!WriteAll(file, bytes) || fsync(file.Get()) != 0 || rename(unfinished.c_str(), path.c_str()) != 0) {
        // Saved first, as `unlink` may overwrite `errno`.
        const std::error_code reason = LastError();
        unlink(unfinished.c_str());
        Fail("write", path, reason);
    }
    SyncFolder(folder);
}

void DiskFiles::Remove(const std::string& path) {
    // A file that is already gone counts as removed.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void DiskFiles::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create the folder", path, error);
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        std::string name = entry->path().filename();
        if (entry->is_regular_file(ignored) && !name.starts_with(UNFINISHED_PREFIX)) names.push_back(std::move(name));
    }
    if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> DiskFiles::ListEveryEntry(const std::string& folder) const {
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();  // a slash at the end would follow a link
    FileDescriptor handle(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!handle.IsOpen()) {
        if (errno == ELOOP) Fail("list", folder, std::make_error_code(std::errc::not_a_directory));
        Fail("list", folder);
    }
    // `fdopendir` takes the descriptor over only if it succeeds, so `handle` must own it until
    // then; releasing it afterwards prevents a second close.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(fdopendir(handle.Get()), closedir);
    if (!listing) Fail("list", folder);
    handle.Release();  // the listing closes it

    std::vector<std::string> names;
    for (;;) {
        // `readdir` returns null both at the end and on an error. Only `errno` tells them apart,
        // so it is cleared before the call.
        errno = 0;
        const dirent* entry = readdir(listing.get());
        if (!entry) break;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    if (errno != 0) Fail("list", folder);
    std::sort(names.begin(), names.end());
    return names;
}

// Call this while no `Write` is under way in the folder: a live file looks the same as an
// abandoned one, and losing it makes the rename fail.
void DiskFiles::RemoveUnfinishedWrites(const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        const fs::path& path = entry->path();
        if (!IsUnfinishedName(path.filename().native()) ||
            entry->symlink_status(ignored).type() != fs::file_type::regular)
            continue;
        try {
            // One that can't be removed doesn't keep the rest from being tried.
            Remove(path);
        } catch (const FileError& failure) {
            Log::Warning("An unfinished file stays: {}", failure.what());
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) Fail("tidy", folder, error);
}

}  // namespace quelmora
