#pragma once

#include <optional>

#include "host/gl/flat_batch.h"
#include "host/gl/render_target.h"
#include "host/ui/ui_renderer.h"
#include "host/world/shape_renderer.h"

namespace host {

/// Draws whole frames of the current engine, and changes nothing in it. It needs a current OpenGL ES 3.0 context.
class Renderer {
public:
    /// Draws at the size of the device's screen. The picture lasts until the next call.
    const gl::RenderTarget& Draw();

    FrameStats LastFrame() const { return stats; }

private:
    FrameStats stats;
    std::optional<gl::RenderTarget> target;
    ShapeRenderer shapes{stats};
    FlatBatch flats{stats};
    UIRenderer ui{flats};
    platform::UIDrawList uiItems;
};

}  // namespace host
