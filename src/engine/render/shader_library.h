#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/gl/shader_program.h"

namespace quelmora {

/// Compiles packaged shaders when they are first asked for. The shader NAME is "Shaders/NAME.frag" with
/// "Shaders/NAME.vert", or with "Shaders/mesh.vert" when it has none. A line `#include "FILE"` stands for that file.
class ShaderLibrary {
public:
    /// Null, with one error in the log, for a shader that is missing or does not compile.
    const ShaderProgram* Find(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<ShaderProgram>> programs;
};

}  // namespace quelmora
