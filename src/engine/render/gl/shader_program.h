#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace quelmora {

/// A linked GLSL ES 3.00 program. Attributes are placed with `layout(location = N)`.
class ShaderProgram {
public:
    /// The sources come without a version line. Throws with the compiler's message, prefixed by `name`.
    ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;

    enum class Type { Float, Vector, Sampler, Other };
    struct Uniform {
        int location;
        Type type;
    };

    /// Those that the program really reads.
    const std::map<std::string, Uniform, std::less<>>& Uniforms() const { return uniforms; }

    // These act on the program in use, and pass over a uniform that it doesn't read.

    void Set(std::string_view uniform, int value) const;
    void Set(std::string_view uniform, float value) const;
    void Set(std::string_view uniform, Vec2 value) const;
    void Set(std::string_view uniform, Vec3 value) const;
    void Set(std::string_view uniform, glm::vec4 value) const;
    void Set(std::string_view uniform, const Mat4& value) const;

private:
    void ListUniforms();
    int Location(std::string_view uniform) const;

    unsigned id;
    std::map<std::string, Uniform, std::less<>> uniforms;
};

}  // namespace quelmora
