#pragma once

#include <string>
#include <string_view>

namespace quelmora {

/// What most likely keeps something from the disk.
enum class SaveProblem { DiskFull, ReadOnly, NoPermission, DiskErrors, FolderInTheWay, FileInTheWay, InUse, Unknown };

/// The likely cause that an errno of a failed file operation shows.
SaveProblem ProblemOfSystemError(int systemError);

/// The cause in the player's words, to follow a colon: "the disk is full". Empty when it isn't known, for a guess
/// would send the player looking in the wrong place.
std::string_view CauseInWords(SaveProblem problem);

/// "SENTENCE: cause." in the player's words, or "SENTENCE." when the cause isn't known.
std::string WithCause(std::string_view sentence, SaveProblem problem);

}  // namespace quelmora
