#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/desktop/storage/file_descriptor.h"

namespace quelmora {

/// A program's name and its arguments. No shell reads them.
using Command = std::vector<std::string>;

struct ProcessResult {
    bool success = false;
    std::string output;  ///< without the last line's end
};

/// Runs the desktop's own tools without waiting for them. Those still running at the end are left to run.
class ProcessRunner {
public:
    using Done = std::function<void(const ProcessResult&)>;

    static bool IsInstalled(const std::string& program);

    /// When the program can't be started, returns false and never calls `done`.
    bool Start(const Command& command, Done done = {});

    /// Interrupts the running programs; their answers are dropped.
    void StopAll();

    /// Calls `done` for each program that has ended.
    void Poll();

private:
    struct Child {
        pid_t id;
        FileDescriptor output;
        Done done;
    };

    static std::optional<ProcessResult> ResultOf(const Child& child);

    std::list<Child> children;
};

}  // namespace quelmora
