#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/save_problem.h"
#include "platform/service.h"
#include "platform/support/bytes.h"

namespace quelmora {

struct FileError : std::runtime_error {
    explicit FileError(const std::string& message, SaveProblem problem = SaveProblem::Unknown)
        : std::runtime_error(message), problem(problem) {}

    SaveProblem problem;
};

/// Every operation that fails throws `FileError`.
class Files : public Service {
public:
    /// Both folders end in "/".
    virtual const std::string& PersistentFolder() const = 0;
    virtual const std::string& PackagedFolder() const = 0;

    virtual bool Exists(const std::string& path) const = 0;
    virtual Bytes Read(const std::string& path) const = 0;

    /// Whole or not at all: after a failure or a crash the path holds what it held before.
    virtual void Write(const std::string& path, ByteView bytes) = 0;

    /// A file that isn't there is no failure.
    virtual void Remove(const std::string& path) = 0;
    virtual void CreateFolder(const std::string& path) = 0;

    /// Names of the folder's files in ascending order; none when the folder is missing.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    /// Names of everything in the folder in ascending order: files, folders and links, those that lead nowhere too.
    /// Throws unless the folder is there as a folder of its own, not a link to one, and was read to its end: what
    /// decides that something is missing must not take an unmounted drive for an empty folder.
    virtual std::vector<std::string> ListEveryEntry(const std::string& folder) const = 0;

    /// Removes what writes into the folder that never finished, cut off by a crash, left there, and nothing else. Only
    /// for a time when nothing writes there. One that can't be removed is logged and stays, and the others still go;
    /// throws only when the folder can't be read.
    virtual void RemoveUnfinishedWrites(const std::string& folder) = 0;
};

}  // namespace quelmora
