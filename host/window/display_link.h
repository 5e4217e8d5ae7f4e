#pragma once

#include "host/sdl.h"

namespace host {

/// The window's connection to an X display, which the display may end at any time, for example when a user kills the
/// window from outside.
class DisplayLink {
public:
    /// Watches nothing when the window is not on an X display.
    explicit DisplayLink(SDL_Window* window);

    /// Once it has, nothing more may be sent on it: the graphics driver would spin on a swap for seconds.
    bool IsLost() const;

private:
    int socket = -1;
};

}  // namespace host
