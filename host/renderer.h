#pragma once

#include <optional>

#include "host/gl/flat_batch.h"
#include "host/gl/render_target.h"
#include "host/ui/ui_renderer.h"
#include "host/world/shape_renderer.h"

namespace host {

/// Draws whole frames of the current engine, and changes nothing in it. It needs a current OpenGL ES 3.0 context.
///
/// The world, its shadows and its effects are drawn at most about as many pixels as `kWorldPixels`, in the shape of
/// the screen, and stretched over it smoothly; the UI is drawn on top at the screen's own size. On a processor that
/// draws, what a frame costs then hardly grows with the screen, and text and icons stay sharp.
class Renderer {
public:
    /// The most pixels that the world is drawn at: as many as a small phone's screen has.
    static constexpr int kWorldPixels = 540 * 960;

    /// The size that the world is drawn at on a screen of that size, with that share of the most pixels.
    static glm::ivec2 WorldSizeFor(glm::ivec2 screenSize, float share = 1);

    /// Draws into that framebuffer, which has the size of the device's screen; 0 is the window's. The world gets that
    /// share of its most pixels.
    void Draw(GLuint framebuffer, float worldShare = 1);

    FrameStats LastFrame() const { return stats; }

private:
    FrameStats stats;
    std::optional<gl::RenderTarget> world;
    ShapeRenderer shapes{stats};
    FlatBatch flats{stats};
    UIRenderer ui{flats};
    platform::UIDrawList uiItems;
};

}  // namespace host
