/*
 * Compiles and links shader programs, sets their uniforms, and describes textures and vertex
 * attributes to OpenGL. Building a program collects the logs of both shaders but lets the link
 * status alone decide, so a mere warning does not fail it. Most functions here work on whatever is
 * bound or in use at the time.
 */
#include "host/gl/objects.h"

#include <array>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "host/host_error.h"

namespace host::gl {
namespace {

/// The first line of a shader's or a program's log.
std::string FirstComplaint(GLuint name, decltype(glGetShaderInfoLog) getLog) {
    // OpenGL cuts a longer log to fit and ends it with a zero, so the text stops there. An empty
    // log gives an empty string.
    std::array<char, 512> log{};
    getLog(name, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

/// Returns the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // `#version` has to be the very first line, and fragment shaders in OpenGL ES have no default
    // precision for floats. The defines come next, so that they reach the whole source.
    const std::string whole = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::string complaint = FirstComplaint(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // The shader is only marked for deletion while it is attached, and goes when the program does.
    glDeleteShader(shader);
    return complaint;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : name(glCreateProgram()) {
    std::string complaint = Attach(name, GL_VERTEX_SHADER, defines, vertexSource);
    complaint += Attach(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_TRUE) return;
    // Both shaders can compile and still not fit together, and then only the program's log says
    // why.
    if (complaint.empty()) complaint = FirstComplaint(name, glGetProgramInfoLog);
    // The destructor does not run for an object whose constructor throws, so the name is released
    // here.
    glDeleteProgram(name);
    throw HostError("the graphics driver refused a shader: " + complaint);
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Use() const {
    glUseProgram(name);
}

void Program::Set(const char* uniform, int value) const {
    // A uniform that the linker dropped as unused has location -1, which OpenGL silently ignores.
    // The same holds for the other overloads.
    glUniform1i(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, platform::Vec2 value) const {
    glUniform2fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, platform::Vec3 value) const {
    glUniform3fv(glGetUniformLocation(name, uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const platform::Mat4& value) const {
    // GLM stores matrices column by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Allocate(const Texture& texture, GLenum format, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is fixed for the texture's life, so a texture can be allocated only once;
    // another size needs a new `Texture`.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    // Only shrinking needs setting, as enlarging is linear by default.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void PointAttribute(GLuint location, int floatCount, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // The bound array buffer is recorded here, in the bound vertex array, so both must be bound
    // beforehand.
    glVertexAttribPointer(location, floatCount, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), BufferOffset(offset));
}

}  // namespace host::gl
