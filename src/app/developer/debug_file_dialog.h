#pragma once

#include <string>

namespace quelmora {

/// Where a desktop build could let a developer pick a file. It has no dialog, so nothing is ever picked.
namespace DebugFileDialog {

enum class OpenDialogType { Image, ImageVideo, Video, Song };

/// The picked file's path: always empty.
inline std::string OpenDialog(OpenDialogType /*type*/) { return {}; }

}  // namespace DebugFileDialog

}  // namespace quelmora
