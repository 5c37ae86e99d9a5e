/*
 * Assembles shader sources from packaged files, resolving includes recursively, and keeps one
 * program per name. Programs are handed out as borrowed pointers that the library owns.
 */
#include "engine/render/shader_library.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/assets/assets.h"

namespace quelmora {

namespace {

constexpr std::string_view INCLUDE = "#include \"";

std::optional<std::string> FindFile(const std::string& file) { return Assets::Instance().LoadText("Shaders/" + file); }

std::string ReadSource(const std::string& file) {
    const auto text = FindFile(file);
    if (!text) throw std::runtime_error("Missing shader: " + file);

    std::string source;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // The directive must start the line, and its path counts from "Shaders/". For `#include
        // "a.glsl"` the prefix is 10 characters and the last quote is at 16, which leaves the 6 of
        // the name.
        if (line.starts_with(INCLUDE)) line = ReadSource(line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()));
        source += line + '\n';
    }
    return source;
}

}  // namespace

const ShaderProgram* ShaderLibrary::Find(const std::string& name) {
    // Asked before `programs[name]`, which inserts a null entry. That entry stays if building
    // fails, so a broken shader is tried once and not with each draw.
    const bool isNew = !programs.contains(name);
    auto& program = programs[name];
    if (isNew) {
        Guarded([&] {
            const std::string vertexFile = FindFile(name + ".vert") ? name + ".vert" : "mesh.vert";
            program = std::make_unique<ShaderProgram>(name, ReadSource(vertexFile), ReadSource(name + ".frag"));
        });
    }
    return program.get();
}

}  // namespace quelmora
