#pragma once

#include <memory>

#include "host/bitmap.h"
#include "host/frame_stats.h"

namespace host {

class Renderer;
namespace gl {
class Picture;
}

/// Draws the current engine with the game's own renderer, on a machine that need have no display. One exists at a
/// time; it may outlive an engine and draw the next.
class Offscreen {
public:
    /// Throws `HostError` when there is no OpenGL ES 3.0 driver.
    Offscreen();
    ~Offscreen();

    /// What the player would see now, at the size of the device's screen.
    Bitmap Draw();
    /// Draws as `Draw` does, and waits for the driver to finish, but reads nothing back.
    void Render();
    FrameStats LastFrame() const;

private:
    class Context;

    std::unique_ptr<Context> context;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<gl::Picture> picture;
};

}  // namespace host
