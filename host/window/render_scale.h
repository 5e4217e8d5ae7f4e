#pragma once

namespace host {

/// The share of the world's most pixels that the window draws it at: less while frames take longer than their rate
/// allows, and back up to all once they have time to spare. The interface is drawn at the window's size all along.
class RenderScale {
public:
    /// Steps only this far down, so that the world stays sharp enough to play.
    static constexpr float kLeastShare = 0.5f;
    /// Frames are weighed in groups of this many, so that one slow frame changes nothing.
    static constexpr int kFramesWeighed = 30;

    /// Notes the seconds that a frame's work took, its drawing and showing included, at a rate of frames a second.
    void Note(double busySeconds, int framesPerSecond);
    float Share() const { return share; }

private:
    float share = 1;
    double busyShare = 0;
    int frames = 0;
};

}  // namespace host
