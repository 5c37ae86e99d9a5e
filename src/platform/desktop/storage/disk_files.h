/*
 * Keeps two folders that callers ask for and build their paths on; the file methods use a path as
 * it is given, without resolving it against either folder.
 */
#pragma once

#include <filesystem>

#include "platform/files.h"

namespace quelmora {

class DiskFiles : public Files {
public:
    /// Creates the persistent folder when it is missing.
    DiskFiles(const std::filesystem::path& persistent, const std::filesystem::path& packaged);

    /// "assets" beside the running program.
    static std::filesystem::path DefaultPackagedFolder();

    const std::string& PersistentFolder() const override { return persistentFolder; }
    const std::string& PackagedFolder() const override { return packagedFolder; }

    bool Exists(const std::string& path) const override;
    Bytes Read(const std::string& path) const override;
    void Write(const std::string& path, ByteView bytes) override;
    void Remove(const std::string& path) override;
    void CreateFolder(const std::string& path) override;
    // Regular files only, without unfinished ones, and empty for a missing folder;
    // `ListEveryEntry` throws for that instead.
    std::vector<std::string> List(const std::string& folder) const override;
    std::vector<std::string> ListEveryEntry(const std::string& folder) const override;
    void RemoveUnfinishedWrites(const std::string& folder) override;

private:
    // Absolute, with a slash at the end; set by the constructor.
    std::string persistentFolder;
    std::string packagedFolder;
};

}  // namespace quelmora
