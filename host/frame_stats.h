#pragma once

namespace host {

/// What it took to draw one frame, its shadows and its UI included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace host
