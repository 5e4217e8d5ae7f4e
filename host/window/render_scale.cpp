#include "host/window/render_scale.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

/// Of the time that a frame may take. Above the first, below 57 frames a second at 60, the world gets fewer pixels;
/// below the second more; in between it keeps its size, so that it does not hunt. A few frames a second short of the
/// rate are not worth a blurred world.
constexpr double kTooBusy = 1.05;
constexpr double kRoomToSpare = 0.8;
/// Where a world that had too many pixels is meant to land.
constexpr double kSettleAt = 0.95;
/// What the world costs grows more slowly than its pixels, since its shapes cost the same at any size.
constexpr double kPixelsShareOfCost = 0.6;
constexpr float kStep = 0.05f;
/// A frame held up by a scene's loading counts as no more than this many frames' time.
constexpr double kLongestFrame = 2;

}  // namespace

void RenderScale::Note(double busySeconds, int framesPerSecond) {
    const double allowed = 1.0 / std::max(framesPerSecond, 1);
    busyShare += std::min(busySeconds / allowed, kLongestFrame);
    if (++frames < kFramesWeighed) return;
    const double busy = busyShare / frames;
    busyShare = 0;
    frames = 0;
    float wanted = share;
    if (busy > kTooBusy) {
        // The pixels that bring the frame back into the band, if their share of its cost is as guessed.
        const double pixelCost = busy * kPixelsShareOfCost;
        wanted = static_cast<float>(share * std::max(0.0, pixelCost - (busy - kSettleAt)) / pixelCost);
        wanted = std::min(wanted, share - kStep);
    } else if (busy < kRoomToSpare) {
        wanted = share + kStep;
    }
    share = std::clamp(std::round(wanted / kStep) * kStep, kLeastShare, 1.0f);
}

}  // namespace host
