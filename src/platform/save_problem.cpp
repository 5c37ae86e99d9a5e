/*
 * Leads from an errno to a cause, and from the cause to a sentence for the player. An errno that
 * isn't listed becomes `Unknown`, which has no words, and `WithCause` then leaves out the colon as
 * well.
 */
#include "platform/save_problem.h"

#include <cerrno>

#include <fmt/core.h>

namespace quelmora {

// `NoPermission` and `InUse` never come from here; a caller that can tell them apart has to choose
// them itself.
SaveProblem ProblemOfSystemError(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT: return SaveProblem::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return SaveProblem::ReadOnly;
        case EIO: return SaveProblem::DiskErrors;
        case EISDIR: return SaveProblem::FolderInTheWay;
        // `ENOTDIR` means that a part of the path used as a folder is something else.
        case ENOTDIR:
        case EEXIST: return SaveProblem::FileInTheWay;
        default: return SaveProblem::Unknown;
    }
}

std::string_view CauseInWords(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull: return "the disk is full";
        case SaveProblem::ReadOnly: return "the folder is read-only";
        case SaveProblem::NoPermission: return "the game isn't allowed to change the file";
        case SaveProblem::DiskErrors: return "the disk reports errors";
        case SaveProblem::FolderInTheWay: return "a folder stands where the file should be";
        case SaveProblem::FileInTheWay: return "a file stands where a folder should be";
        case SaveProblem::InUse: return "another copy of the game is using the file";
        // With no default label, a compiler that checks enum switches can point out a new cause
        // that lacks words.
        case SaveProblem::Unknown: break;
    }
    return {};
}

std::string WithCause(std::string_view sentence, SaveProblem problem) {
    const std::string_view cause = CauseInWords(problem);
    // The full stop is added here in both cases, so the sentence must come without one.
    return cause.empty() ? fmt::format("{}.", sentence) : fmt::format("{}: {}.", sentence, cause);
}

}  // namespace quelmora
