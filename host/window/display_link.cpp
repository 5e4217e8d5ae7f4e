#include "host/window/display_link.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <poll.h>

// After SDL's own headers, which this one's X headers would otherwise spoil with their macros.
#include <SDL_syswm.h>

namespace host {

namespace {

void (*saveWhenLost)() = nullptr;

int EndForLostConnection(Display* /*display*/) {
    if (saveWhenLost != nullptr) saveWhenLost();
    EndForLostDisplay();
}

}  // namespace

DisplayLink::DisplayLink(SDL_Window* window, void (*save)()) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        socket = ConnectionNumber(info.info.x11.display);
        saveWhenLost = save;
        XSetIOErrorHandler(EndForLostConnection);
    }
}

bool DisplayLink::IsLost() const {
    if (socket < 0) return false;
    pollfd watch{.fd = socket, .events = POLLRDHUP};
    // Waits for nothing; the display's closing end shows at once.
    return poll(&watch, 1, 0) > 0 && (watch.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void EndForLostDisplay() {
    std::cout.flush();
    std::clog.flush();
    std::fprintf(stderr, "%s: the display ended its connection to the window\n", program_invocation_short_name);
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace host
