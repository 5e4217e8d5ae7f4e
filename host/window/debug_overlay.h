#pragma once

#include "host/frame_stats.h"
#include "host/window/window.h"

namespace host {

/// Shows the debug panel's options over the game, on Dear ImGui. It costs nothing while it is closed.
class DebugOverlay {
public:
    explicit DebugOverlay(const Window& window) : window(window) {}
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    void Toggle();
    void Handle(const SDL_Event& event);
    /// Whether the panel lies over that point, given in fractions of the window from its top left.
    bool Covers(platform::Vec2 point) const;
    bool IsBeingTypedIn() const;

    /// Draws into the bound framebuffer, and runs whatever was pressed.
    void Draw(FrameStats stats);

private:
    void Start();

    const Window& window;
    bool isStarted = false;
    bool isOpen = false;
    float heightShare = 0;  ///< It spans the top of the window.
};

}  // namespace host
