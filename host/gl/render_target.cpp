/*
 * Makes framebuffers to draw into without a window, and gets their pixels out again. The world is
 * drawn with several samples per pixel between `Bind` and `Resolve`, which copies it into textures
 * that shaders can sample. `Picture` has one sample per pixel and is read back into a `Bitmap`
 * instead.
 */
#include "host/gl/render_target.h"

#include <fmt/format.h>

#include "host/host_error.h"

namespace host::gl {
namespace {

/// Every OpenGL ES 3.0 driver has this many.
constexpr int kSampleCount = 4;

void CheckComplete(glm::ivec2 size) {
    // Looks at the framebuffer bound now, so it comes after the attachments and before another is
    // bound.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw HostError(fmt::format("the graphics driver cannot draw {} x {} pixels", size.x, size.y));
    }
}

void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this is ordinary storage, which is how `Picture` uses it.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Attach(const Texture& texture, GLenum attachment, GLenum format, glm::ivec2 size) {
    Allocate(texture, format, size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    Attach(colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSampleCount, size);
    Attach(depthSamples, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSampleCount, size);
    CheckComplete(size);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    Attach(resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    // `Resolve` needs the same size and formats on both sides: OpenGL ES refuses to copy depth
    // between different formats, or several samples between different rectangles.
    Attach(resolvedDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    // Applies to `resolvedDepth`, which `Attach` has just left bound; attaching another texture in
    // between would redirect it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    CheckComplete(size);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    // Copying depth allows no filter but `GL_NEAREST`; colour samples are still averaged.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    // The result also stays bound for drawing, so whoever draws next must bind their own target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
}

Picture::Picture(glm::ivec2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
    CheckComplete(size);
}

Bitmap Picture::Read() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    Bitmap picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL returns the bottom row first and a `Bitmap` starts at the top. Of 5 rows, 0 and 4
    // change places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y + 1), &picture.At(0, size.y - 1 - y));
    }
    return picture;
}

}  // namespace host::gl
