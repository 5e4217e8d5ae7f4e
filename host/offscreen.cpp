#include "host/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "host/host_error.h"
#include "host/renderer.h"

namespace host {

/// An OpenGL context that has no window.
class Offscreen::Context {
public:
    Context() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr std::array<EGLint, 3> kAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        const EGLContext context =
            eglInitialize(display, nullptr, nullptr)
                ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes.data())
                : EGL_NO_CONTEXT;
        if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            eglTerminate(display);
            throw HostError("no OpenGL ES 3.0 driver can draw without a window");
        }
    }

    ~Context() {
        eglReleaseThread();
        eglTerminate(display);
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

private:
    EGLDisplay display;
};

Offscreen::Offscreen() : context(std::make_unique<Context>()), renderer(std::make_unique<Renderer>()) {}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::Draw() {
    return renderer->Draw().Read();
}

FrameStats Offscreen::LastFrame() const {
    return renderer->LastFrame();
}

}  // namespace host
