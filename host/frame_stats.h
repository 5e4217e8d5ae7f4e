#pragma once

namespace host {

/// What it took to draw one frame, its shadows and its UI included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// The pixels that the world was drawn at, across and down.
    int worldWidth = 0;
    int worldHeight = 0;
};

}  // namespace host
