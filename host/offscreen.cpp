/*
 * Draws the engine's frames into a picture in memory, through an EGL context that needs no window.
 * `Render` fills the picture, and `Draw` calls it and then reads the pixels back. OpenGL objects
 * need the context from their making to their end, so it is the first member, made before the
 * others and destroyed after them.
 */
#include "host/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "host/host_error.h"
#include "host/renderer.h"
#include "platform/device/device.h"

namespace host {

/// An OpenGL context that has no window. The display stays open for the life of the process, since closing it unloads
/// the driver, which then leaks its tables.
class Offscreen::Context {
public:
    Context() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr std::array<EGLint, 3> kAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes.data());
        }
        // A failed start leaves `context` at `EGL_NO_CONTEXT`, so it ends in the same error as a
        // failed creation.
        if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            throw HostError("no OpenGL ES 3.0 driver can draw without a window");
        }
    }

    ~Context() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

private:
    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

Offscreen::Offscreen() : context(std::make_unique<Context>()), renderer(std::make_unique<Renderer>()) {}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::Draw() {
    Render();
    return picture->Read();
}

void Offscreen::Render() {
    const glm::ivec2 size(platform::Device().screenWidth, platform::Device().screenHeight);
    if (!picture || picture->Size() != size) {
        // Frees the old picture before the new one is made, so that the two never take up memory
        // together.
        picture.reset();
        picture = std::make_unique<gl::Picture>(size);
    }
    renderer->Draw(picture->Framebuffer());
    glFinish();
}

FrameStats Offscreen::LastFrame() const {
    return renderer->LastFrame();
}

}  // namespace host
