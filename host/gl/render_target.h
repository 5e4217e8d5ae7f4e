#pragma once

#include "host/bitmap.h"
#include "host/gl/objects.h"

namespace host::gl {

/// An anti-aliased picture with depth, into which the world is drawn. Once resolved, its colour and its depth can be
/// sampled as textures.
class RenderTarget {
public:
    /// Throws `HostError` when the driver cannot make one of that size.
    explicit RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }

    void Bind() const;
    /// Averages the colour samples and takes one depth sample of each pixel into the textures, and binds the result
    /// for reading.
    void Resolve() const;
    /// Smoothly filtered; only after `Resolve`.
    const Texture& Color() const { return resolvedColor; }
    /// Compares with a depth when sampled, as a shadow does; only after `Resolve`.
    const Texture& Depth() const { return resolvedDepth; }

private:
    glm::ivec2 size;
    Renderbuffer colorSamples;
    Renderbuffer depthSamples;
    Texture resolvedColor;
    Texture resolvedDepth;
    Framebuffer sampled;
    Framebuffer resolved;
};

/// A plain picture with neither samples nor depth, for a whole frame drawn without a window.
class Picture {
public:
    /// Throws `HostError` when the driver cannot make one of that size.
    explicit Picture(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }
    GLuint Framebuffer() const { return framebuffer; }

    Bitmap Read() const;

private:
    glm::ivec2 size;
    Renderbuffer color;
    gl::Framebuffer framebuffer;
};

}  // namespace host::gl
