#pragma once

#include <memory>

#include "host/bitmap.h"
#include "host/frame_stats.h"

namespace host {

class Renderer;

/// Draws the current engine with the game's own renderer, on a machine that need have no display. One exists at a
/// time; it may outlive an engine and draw the next.
class Offscreen {
public:
    /// Throws `HostError` when there is no OpenGL ES 3.0 driver.
    Offscreen();
    ~Offscreen();

    /// What the player would see now, at the size of the device's screen.
    Bitmap Draw();
    FrameStats LastFrame() const;

private:
    class Context;

    std::unique_ptr<Context> context;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace host
