#include "host/host.h"

#include <csignal>

#include "platform/device/device.h"
#include "platform/device/key_value_store.h"
#include "platform/ui/input.h"

namespace host {

using namespace platform;

namespace {

/// No touch has this id.
constexpr int kMouseFinger = -1;
/// A signal does not end every kind of wait for an event.
constexpr int kHiddenWakeMilliseconds = 250;

/// SDL turns SIGINT and SIGTERM into a quit event, but leaves SIGHUP, a closed terminal, to end the process unsaved.
volatile std::sig_atomic_t hasHungUp = 0;

void NoteHangUp(int /*signal*/) {
    hasHungUp = 1;
}

}  // namespace

Host::Host(const Sprite& icon) : window(Device().productName), display(window.Handle(), [] { Store().Save(); }) {
    window.SetIcon(icon);
    fingers.OnCornerTapped.Add(this, [this] { debugOverlay.Toggle(); });
    Device().processorCount = SDL_GetCPUCount();
    SyncDevice();
    // Started under nohup, the game is meant to outlive its terminal.
    if (std::signal(SIGHUP, NoteHangUp) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

std::optional<double> Host::AwaitFrame() {
    const double seconds = pacer.WaitForFrame(Device().targetFrameRate);
    // Asking a display that is gone for events ends the process at once, unsaved.
    if (display.IsLost()) hasLostDisplay = isClosed = true;
    if (isClosed) return std::nullopt;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
    while (!isVisible && !isClosed && hasHungUp == 0) {
        if (display.IsLost()) {
            hasLostDisplay = isClosed = true;
        } else if (SDL_WaitEventTimeout(&event, kHiddenWakeMilliseconds) != 0) {
            Handle(event);
        }
        pacer.Restart();
    }
    if (hasHungUp != 0) isClosed = true;
    if (isClosed) return std::nullopt;
    SyncDevice();
    frameBegan = std::chrono::steady_clock::now();
    return seconds;
}

void Host::Draw() {
    renderer.Draw(0, renderScale.Share());
    debugOverlay.Draw(renderer.LastFrame());
    if (!display.IsLost()) SDL_GL_SwapWindow(window.Handle());
    const std::chrono::duration<double> busy = std::chrono::steady_clock::now() - frameBegan;
    renderScale.Note(busy.count(), Device().targetFrameRate);
}

void Host::Handle(const SDL_Event& event) {
    debugOverlay.Handle(event);
    // SDL also reports a touch as a mouse, which is how the debug panel hears of it.
    const auto handleMouse = [&](Uint32 type, const auto& mouse) {
        if (mouse.which == SDL_TOUCH_MOUSEID) return;
        HandleFinger(type, kMouseFinger, Vec2(mouse.x, mouse.y) / window.Size(), mouse.timestamp);
    };
    switch (event.type) {
        case SDL_QUIT: isClosed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_MOUSEMOTION: handleMouse(SDL_FINGERMOTION, event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            handleMouse(event.button.state == SDL_PRESSED ? SDL_FINGERDOWN : SDL_FINGERUP, event.button);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad's fingers move the mouse, and are nowhere on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            HandleFinger(event.type, static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32),
                         {event.tfinger.x, event.tfinger.y}, event.tfinger.timestamp);
            break;
        default: break;
    }
}

void Host::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SetVisible(false); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: SetVisible(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: fingers.ReleaseAll(); break;
        default: break;
    }
}

void Host::HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) return;
    if (event.keysym.sym == SDLK_F1) {
        debugOverlay.Toggle();
    } else if (!debugOverlay.IsBeingTypedIn()) {
        Input().PressKey(event.keysym.sym);
    }
}

void Host::HandleFinger(Uint32 type, int id, Vec2 point, Uint32 milliseconds) {
    const Finger finger{id, Vec2(point.x, 1 - point.y) * Vec2(window.PixelSize())};
    if (type == SDL_FINGERMOTION) {
        fingers.Move(finger);
    } else if (type == SDL_FINGERUP) {
        fingers.Release(finger);
    } else if (!debugOverlay.Covers(point)) {
        fingers.Press(finger, milliseconds / 1000.0);
    }
}

void Host::SetVisible(bool visible) {
    if (visible == isVisible) return;
    isVisible = visible;
    Device().OnVisibilityChanged.Raise(visible);
    if (visible) return;
    fingers.ReleaseAll();
    Store().Save();
}

void Host::SyncDevice() {
    DeviceState& device = Device();
    const glm::ivec2 size = window.PixelSize();
    device.screenWidth = size.x;
    device.screenHeight = size.y;
    // Either does nothing when it is already so.
    device.keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace host
