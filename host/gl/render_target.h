#pragma once

#include "host/bitmap.h"
#include "host/gl/objects.h"

namespace host::gl {

/// An anti-aliased picture with depth, into which a frame is drawn.
class RenderTarget {
public:
    /// Throws `HostError` when the driver cannot make one of that size.
    explicit RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }

    void Bind() const;
    /// Leaves the window's framebuffer bound.
    void CopyToWindow() const;
    Bitmap Read() const;

private:
    /// Averages the samples, and binds the result for reading.
    void Resolve() const;
    void Blit() const;

    glm::ivec2 size;
    Renderbuffer colorSamples;
    Renderbuffer depthSamples;
    Renderbuffer resolvedColor;
    Framebuffer sampled;
    Framebuffer resolved;
};

}  // namespace host::gl
