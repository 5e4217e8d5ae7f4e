#pragma once

#include <string_view>

#include <GLES3/gl3.h>

#include "platform/math.h"

/// Owners of OpenGL's objects. Each must go before its context does.
namespace host::gl {

template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &name); }
    ~Object() { Delete(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// A vertex and a fragment shader, linked.
class Program {
public:
    /// `defines` goes before both sources. Throws `HostError` when the driver refuses them.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = "");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    /// Only while the program is in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, platform::Vec2 value) const;
    void Set(const char* uniform, platform::Vec3 value) const;
    void Set(const char* uniform, const platform::Mat4& value) const;

private:
    GLuint name;
};

/// Makes `texture` a smoothly filtered picture of that size, and leaves it bound.
void Allocate(const Texture& texture, GLenum format, glm::ivec2 size);

/// OpenGL takes a place in a bound buffer as if it were an address.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds an attribute with floats from the bound array buffer; `stride` and `offset` are in bytes.
void PointAttribute(GLuint location, int floatCount, std::size_t stride, std::size_t offset);

/// Replaces the contents of the buffer that is bound to `target`.
template <class List>
void Upload(GLenum target, const List& list, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof list[0]), list.data(), usage);
}

}  // namespace host::gl
