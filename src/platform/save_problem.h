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

/// The sentence with the cause after a colon, "Your progress can't be saved: the disk is full.", or only the sentence
/// and its full stop when the cause isn't known.
std::string WithCause(std::string_view sentence, SaveProblem problem);

}  // namespace quelmora
