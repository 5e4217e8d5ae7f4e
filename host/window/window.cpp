#include "host/window/window.h"

#include <X11/Xlib.h>
#include <fmt/format.h>
#include <malloc.h>

#include "host/host_error.h"

namespace host {

namespace {

/// For when the desktop does not say how much of it is free.
constexpr glm::ivec2 kFallbackSize{540, 960};
/// The shape of a phone held upright.
constexpr glm::ivec2 kPortrait{9, 16};
constexpr int kLeastSide = 160;
constexpr int kIconWidth = 128;
/// In bytes. The graphics driver keeps each picture of the window's size in a block of its own. Once it has freed one,
/// the allocator would serve the blocks of the next size from its heap, which sizes that change at each resize tear
/// into pieces that it never gives back: a window resized 600 times came to hold 150 to 400 MB more. Larger blocks
/// are mapped apart, and go back to the system as each is freed; the smaller ones that the driver makes anew in each
/// frame stay on the heap, which is quicker.
constexpr int kLargestHeapBlock = 1024 * 1024;

/// The largest portrait window that fits into that room, in whole steps of its shape so that it keeps it exactly.
glm::ivec2 LargestPortrait(glm::ivec2 room) {
    const int steps = std::max(1, std::min(room.x / kPortrait.x, room.y / kPortrait.y));
    return steps * kPortrait;
}

/// The room that the window's frame may take on the desktop that it opens on: the desktop less its panels.
SDL_Rect FreeRoom(SDL_Window* window) {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(display, &desktop) != 0) return {0, 0, kFallbackSize.x, kFallbackSize.y};
    return desktop;
}

/// How far the window manager's frame reaches past the window on each side.
struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const Frame&) const = default;
    glm::ivec2 Size() const { return {left + right, top + bottom}; }
};

/// The frame, where the window manager tells it; none where there is no frame or it does not say.
Frame FrameOf(SDL_Window* window) {
    Frame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
    return frame;
}

/// The frame of a window that has just been shown. Most window managers tell it only once they have framed the window,
/// which takes them a few milliseconds; without a window manager there is none to wait for.
Frame AwaitFrame(SDL_Window* window) {
    constexpr int kLooks = 25;
    constexpr Uint32 kLookEvery = 8;  // milliseconds
    for (int look = 0; look < kLooks; ++look) {
        SDL_PumpEvents();
        if (const Frame frame = FrameOf(window); frame != Frame{}) return frame;
        SDL_Delay(kLookEvery);
    }
    return {};
}

/// Gives the window the largest portrait size at which it fits the free room with its frame, and puts the framed
/// window in the middle of that room.
void FitFrame(SDL_Window* window, const Frame& frame) {
    const SDL_Rect room = FreeRoom(window);
    const glm::ivec2 size = LargestPortrait(glm::ivec2(room.w, room.h) - frame.Size());
    const glm::ivec2 framed = size + frame.Size();
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, room.x + (room.w - framed.x) / 2 + frame.left,
                          room.y + (room.h - framed.y) / 2 + frame.top);
}

}  // namespace

Window::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm");
    // A driver that is missing is reported once, by the window; the drivers' own lines would only repeat it.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
    SDL_setenv("LIBGL_DEBUG", "quiet", /*overwrite=*/0);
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
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // On X, GLX hands each picture to the display through shared memory, where EGL sends it down the display's socket:
    // at 1440 x 3120 that took a processor that draws 8 ms a frame, against 1. So GLX goes first, and EGL is the
    // fall-back wherever GLX cannot give the context.
    if (!Open(title)) {
        const std::string reason = SDL_GetError();
        context.reset();
        window.reset();
        // SDL settles on its drivers as its video starts.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !Open(title)) {
            throw HostError(fmt::format("no OpenGL ES 3.0 driver to draw with ({}; {})", reason, SDL_GetError()));
        }
    }
    SDL_SetWindowMinimumSize(window.get(), kLeastSide, kLeastSide);
    SDL_GL_SetSwapInterval(1);
}

bool Window::Open(const std::string& title) {
    // Where GLX has no driver, the display answers its first request with an error, which would end the process; it
    // is enough that the context then fails.
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Made hidden at a first guess, and sized again once it shows and its frame is known.
    window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFallbackSize.x, kFallbackSize.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window) {
        const Frame guess = FrameOf(window.get());
        FitFrame(window.get(), guess);
        SDL_ShowWindow(window.get());
        if (const Frame frame = AwaitFrame(window.get()); frame != guess) FitFrame(window.get(), frame);
        context.reset(SDL_GL_CreateContext(window.get()));
    }
    XSetErrorHandler(previous);
    return context != nullptr;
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
