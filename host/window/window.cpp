#include "host/window/window.h"

#include <fmt/format.h>

#include "host/host_error.h"

namespace host {

namespace {

/// For when the desktop does not say how much of it is free.
constexpr glm::ivec2 kFallbackSize{540, 960};
/// The shape of a phone held upright.
constexpr glm::ivec2 kPortrait{9, 16};
constexpr int kLeastSide = 160;
constexpr int kIconWidth = 128;

/// The largest portrait window that fits into that room, in whole steps of its shape so that it keeps it exactly.
glm::ivec2 LargestPortrait(glm::ivec2 room) {
    const int steps = std::max(1, std::min(room.x / kPortrait.x, room.y / kPortrait.y));
    return steps * kPortrait;
}

/// The room that the window's frame may take on the desktop that it opens on: the desktop less its panels.
glm::ivec2 FreeRoom(SDL_Window* window) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(display, &desktop) != 0) return kFallbackSize;
    return {desktop.w, desktop.h};
}

/// The frame's share, where the window manager tells it; none where there is no frame or it does not say.
glm::ivec2 FrameSize(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return glm::ivec2(0);
    return {left + right, top + bottom};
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

    // Made hidden at a first guess, so that the frame can be measured before it shows at its size.
    window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFallbackSize.x, kFallbackSize.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window) {
        const glm::ivec2 size = LargestPortrait(FreeRoom(window.get()) - FrameSize(window.get()));
        SDL_SetWindowSize(window.get(), size.x, size.y);
        SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        SDL_ShowWindow(window.get());
    }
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
