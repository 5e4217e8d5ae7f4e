#pragma once

#include "host/sdl.h"

namespace host {

/// The window's connection to an X display, which the display may end at any time, for example when a user kills the
/// window from outside.
class DisplayLink {
public:
    /// Watches nothing when the window is not on an X display. Should the display library find the display gone, which
    /// may be in any call that reads from it, `save` runs and the process ends as `EndForLostDisplay` ends it. Left to
    /// itself, the library would end the process at once, unsaved and with a line of its own.
    DisplayLink(SDL_Window* window, void (*save)());

    /// Once it has, nothing more may be sent on it: the graphics driver would spin on a swap for seconds.
    bool IsLost() const;

private:
    int socket = -1;
};

/// Ends the process with status 1, and a line on the standard error that says why, once the display has gone. No
/// destructor and no exit handler runs, since each might talk to the display, and the display library would end the
/// process at the first word; the standard streams are flushed, so that nothing written to them is lost.
[[noreturn]] void EndForLostDisplay();

}  // namespace host
