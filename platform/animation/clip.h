#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

/// What a track changes, relative to the rest pose: a move is added, a turn follows it, and a scale multiplies.
enum class Channel { Move, Turn, Scale };

/// A channel's value: a vector in x, y and z, or a quaternion.
using ChannelValue = Vec4;

/// The value that leaves the rest pose as it is.
ChannelValue RestValue(Channel channel);
ChannelValue Blend(Channel channel, ChannelValue from, ChannelValue to, float fraction);

/// A stretch of keyframed motion, with the events that mark moments in it.
struct Clip {
    struct Key {
        float time;
        Vec3 value;  ///< Degrees for a turn, which may go round more than once.
    };

    /// One channel of one object, baked at even intervals so that sampling needs no search and no trigonometry.
    struct Track {
        int property;  ///< An index into the graph's properties.
        std::vector<ChannelValue> frames;

        /// Not normalized, for a turn.
        ChannelValue At(float fraction) const;
    };

    struct Cue {
        float time;
        std::string event;
    };

    /// `keys` are in order of time, and there is at least one. Set `length` and `isLinear` first.
    void AddTrack(int property, Channel channel, std::span<const Key> keys);

    std::string name;
    float length = 1;  ///< Seconds; above zero.
    bool loops = false;
    bool isLinear = false;  ///< Whether values run straight from key to key, instead of easing.
    std::vector<Track> tracks;
    std::vector<Cue> cues;  ///< In order of time.
};

}  // namespace platform
