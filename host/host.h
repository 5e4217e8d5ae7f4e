#pragma once

#include <chrono>
#include <optional>

#include "host/renderer.h"
#include "host/window/debug_overlay.h"
#include "host/window/display_link.h"
#include "host/window/finger_router.h"
#include "host/window/frame_pacer.h"
#include "host/window/render_scale.h"
#include "host/window/rumble.h"
#include "host/window/window.h"

namespace host {

/// The device that the current engine runs on: its window, its input and its pace.
class Host final : public platform::Tracked {
public:
    /// Throws `HostError` when there is no display, no OpenGL ES 3.0 or no font.
    explicit Host(const platform::Sprite& icon);

    /// Waits until the window shows and the next frame is due, hands the input to the engine, and returns the real
    /// seconds since the last frame. Returns nothing once the window is closed, or after SIGINT, SIGTERM or SIGHUP.
    std::optional<double> AwaitFrame();
    void Draw();
    /// Whether the window was closed because the display ended its connection. Then the host must not be destroyed,
    /// since closing the window would talk to the display, and the display library ends the process at the first word.
    bool HasLostDisplay() const { return hasLostDisplay; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    /// `point` is in fractions of the window, from its top left.
    void HandleFinger(Uint32 type, int id, platform::Vec2 point, Uint32 milliseconds);
    void SetVisible(bool visible);
    void SyncDevice();

    Window window;
    Renderer renderer;
    DebugOverlay debugOverlay{window};
    Rumble rumble;
    FingerRouter fingers;
    FramePacer pacer;
    RenderScale renderScale;
    /// When the work of the frame under way began, once its wait was over.
    std::chrono::steady_clock::time_point frameBegan;
    DisplayLink display;
    bool isVisible = true;
    bool isClosed = false;
    bool hasLostDisplay = false;
};

}  // namespace host
