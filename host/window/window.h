#pragma once

#include <string>

#include "host/sdl.h"

namespace host {

/// A resizable portrait window with a current OpenGL ES 3.0 context.
class Window {
public:
    /// Throws `HostError` when there is no display or no such context.
    explicit Window(const std::string& title);

    SDL_Window* Handle() const { return window.get(); }
    /// Its size in the units of mouse events, which on a dense screen are several pixels each.
    platform::Vec2 Size() const;
    glm::ivec2 PixelSize() const;

    void SetIcon(const platform::Sprite& icon);

private:
    struct Video {
        Video();
        ~Video();
    };

    /// Opens the window and its context through the driver that SDL is set to; false where either fails.
    bool Open(const std::string& title);

    Video video;
    SdlOwner<SDL_Window, SDL_DestroyWindow> window;
    SdlOwner<void, SDL_GL_DeleteContext> context;
};

}  // namespace host
