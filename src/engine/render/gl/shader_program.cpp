/*
 * Compiles a vertex and a fragment source into one GL program and records the locations and types
 * of its active uniforms by name. The constructor runs the whole path: both stages are compiled
 * and attached, the program is linked, and the link status decides between throwing and listing
 * the uniforms. The setters then look names up in that map rather than asking GL. They write to
 * whichever program is bound, so `Use` must come before `Set`.
 */
#include "engine/render/gl/shader_program.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace quelmora {

namespace {

constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\n";

// Compile status isn't queried here: a stage that failed makes the link fail, and the constructor
// then reports the log gathered in `messages`.
void AttachStage(GLuint program, GLenum stage, std::string_view source, std::string& messages) {
    const std::string text = fmt::format("{}{}", PREAMBLE, source);
    // Points into `text`, which must stay alive until `glShaderSource` has copied it. The null
    // length array below makes GL read up to the terminating zero.
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    // Zero-filled, so an empty log appends nothing; a log of more than 2047 characters is cut.
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    messages += log.data();

    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on for as long as the program does
}

ShaderProgram::Type TypeOf(GLenum type) {
    switch (type) {
        case GL_FLOAT: return ShaderProgram::Type::Float;
        case GL_FLOAT_VEC4: return ShaderProgram::Type::Vector;
        case GL_SAMPLER_2D: return ShaderProgram::Type::Sampler;
        default: return ShaderProgram::Type::Other;
    }
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : id(glCreateProgram()) {
    std::string messages;
    AttachStage(id, GL_VERTEX_SHADER, vertexSource, messages);
    AttachStage(id, GL_FRAGMENT_SHADER, fragmentSource, messages);
    glLinkProgram(id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(id, log.size(), nullptr, log.data());
        // A constructor that throws never reaches the destructor, so the program is deleted here,
        // after its log has been read.
        glDeleteProgram(id);
        throw std::runtime_error(fmt::format("Shader {} does not compile: {}{}", name, messages, log.data()));
    }
    ListUniforms();
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(id); }

void ShaderProgram::Use() const { glUseProgram(id); }

void ShaderProgram::Set(std::string_view uniform, int value) const { glUniform1i(Location(uniform), value); }
void ShaderProgram::Set(std::string_view uniform, float value) const { glUniform1f(Location(uniform), value); }
void ShaderProgram::Set(std::string_view uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
void ShaderProgram::Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }

void ShaderProgram::Set(std::string_view uniform, glm::vec4 value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void ShaderProgram::Set(std::string_view uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, index, name.size(), nullptr, &size, &type, name.data());
        // GL lists an array with "[0]" after its name, and that full name is the key here.
        uniforms.emplace(name.data(), Uniform{glGetUniformLocation(id, name.data()), TypeOf(type)});
    }
}

// GL silently ignores a write to location -1, which is what lets callers set uniforms that a
// shader lacks.
int ShaderProgram::Location(std::string_view uniform) const {
    const auto found = uniforms.find(uniform);
    return found == uniforms.end() ? -1 : found->second.location;
}

}  // namespace quelmora
