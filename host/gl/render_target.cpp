#include "host/gl/render_target.h"

#include <fmt/format.h>

#include "host/host_error.h"

namespace host::gl {
namespace {

/// Every OpenGL ES 3.0 driver has this many.
constexpr int kSampleCount = 4;

void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw HostError(fmt::format("the graphics driver cannot draw {} x {} pixels", size.x, size.y));
    }
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    Attach(colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSampleCount, size);
    Attach(depthSamples, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSampleCount, size);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    Attach(resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyToWindow() const {
    // Samples resolve only into their own format, which need not be the window's.
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Blit();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap RenderTarget::Read() const {
    Resolve();
    Bitmap picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, size.y - 1 - y));
    }
    return picture;
}

void RenderTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    Blit();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
}

void RenderTarget::Blit() const {
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace host::gl
