/*
 * Starts programs and collects their output and success later. Start gives each child a memory
 * file as its standard output and puts it on the list; Poll checks the list, reaps those that have
 * ended, reads their files and calls `done`. Without polling, ended children stay unreaped and
 * their answers don't arrive.
 */
#include "platform/desktop/system/process_runner.h"

#include <algorithm>
#include <csignal>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "platform/desktop/system/environment.h"
#include "platform/support/log.h"

namespace quelmora {

namespace {

// In bytes. Of a longer output only the beginning is reported.
constexpr std::size_t MAX_OUTPUT = 8192;

std::optional<pid_t> Spawn(const Command& command, const FileDescriptor& output) {
    std::vector<char*> arguments;
    // The pointers lead into the command's own strings, which must stay unchanged until the spawn
    // returns.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copy on standard output lacks the close-on-exec flag, so the program keeps it while the
    // original descriptor closes. Standard error isn't redirected.
    posix_spawn_file_actions_adddup2(&actions, output.Get(), STDOUT_FILENO);

    // A child would inherit the signals that we ignore, and then couldn't be interrupted.
    sigset_t everySignal;
    sigfillset(&everySignal);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &everySignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t id = 0;
    // Looks the program up in PATH, and returns its error instead of setting errno.
    const int error = posix_spawnp(&id, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(id) : std::nullopt;
}

}  // namespace

bool ProcessRunner::IsInstalled(const std::string& program) {
    std::istringstream folders(Environment("PATH"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

bool ProcessRunner::Start(const Command& command, Done done) {
    // A file in memory, unlike a pipe, neither fills up nor breaks under a browser that outlives the game.
    FileDescriptor output(memfd_create("output", MFD_CLOEXEC));
    const std::optional<pid_t> id = output.IsOpen() ? Spawn(command, output) : std::nullopt;
    if (id) children.push_back({*id, std::move(output), std::move(done)});
    return id.has_value();
}

void ProcessRunner::StopAll() {
    for (Child& child : children) {
        // The children stay on the list, so that Poll still reaps them. It erases each one it has
        // reaped, so an id on the list still belongs to our child.
        kill(child.id, SIGINT);
        child.done = {};
    }
}

void ProcessRunner::Poll() {
    for (auto child = children.begin(); child != children.end();) {
        const std::optional<ProcessResult> result = ResultOf(*child);
        if (!result) {
            ++child;
            continue;
        }
        const Done done = std::move(child->done);
        // Erased before `done` runs, so that `done` may call Start or StopAll. A child started
        // there joins the end of the list and is looked at in this same loop.
        child = children.erase(child);
        if (done) Guarded([&] { done(*result); });
    }
}

std::optional<ProcessResult> ProcessRunner::ResultOf(const Child& child) {
    int status = 0;
    const pid_t ended = waitpid(child.id, &status, WNOHANG);
    // Zero means still running. An error, -1, goes on as an ended program without success, so the
    // child doesn't stay on the list forever.
    if (ended == 0) return std::nullopt;

    std::string output(MAX_OUTPUT, '\0');
    // Read from offset 0 explicitly, because the child shares our file offset and has moved it to
    // the end of its output. A failed read gives an empty text.
    output.resize(std::max<ssize_t>(0, pread(child.output.Get(), output.data(), output.size(), 0)));
    if (output.ends_with('\n')) output.pop_back();
    // A program that a signal ended has no exit status and counts as failed.
    return ProcessResult{ended == child.id && WIFEXITED(status) && WEXITSTATUS(status) == 0, output};
}

}  // namespace quelmora
