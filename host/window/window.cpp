#include "host/window/window.h"

#include <fmt/format.h>

#include "host/host_error.h"

namespace host {

namespace {

constexpr int kStartWidth = 540;
constexpr int kStartHeight = 960;
constexpr int kLeastSide = 160;
constexpr int kIconWidth = 128;

/// Portrait, and no taller than the desktop.
glm::ivec2 StartSize() {
    SDL_Rect desktop{};
    const int height = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? std::min(desktop.h, kStartHeight) : kStartHeight;
    return {height * kStartWidth / kStartHeight, height};
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm");
    // Where there is no driver, GLX ends the process with an X error. EGL fails in good order, and quietly if asked.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw HostError(fmt::format("no display to open a window on ({})", reason));
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = StartSize();
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw HostError(fmt::format("no OpenGL ES 3.0 driver to draw with ({})", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), kLeastSide, kLeastSide);
    SDL_GL_SetSwapInterval(1);
}

platform::Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::SetIcon(const platform::Sprite& icon) {
    const Bitmap picture = Rasterize(icon, kIconWidth);
    SDL_SetWindowIcon(window.get(), ViewAsSurface(picture).get());
}

}  // namespace host
