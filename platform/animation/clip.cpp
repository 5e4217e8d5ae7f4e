/*
 * Bakes keyframes into evenly spaced frames and blends channel values. AddTrack does the costly
 * work once, key search and angle conversion included, so that At only has to mix two neighbouring
 * frames.
 */
#include "platform/animation/clip.h"

#include <cmath>

namespace platform {

namespace {

constexpr float kBakedFramesPerSecond = 120;

Vec3 Interpolate(std::span<const Clip::Key> keys, float time, bool isLinear) {
    // Finds the first key strictly later than the time, so the span divided by below is above zero
    // even where two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const auto last = next - 1;
    const float along = (time - last->time) / (next->time - last->time);
    return last->value + (next->value - last->value) * (isLinear ? along : glm::smoothstep(0.0f, 1.0f, along));
}

ChannelValue ValueOf(Channel channel, Vec3 key) {
    if (channel != Channel::Turn) return {key, 0};
    // Angles are interpolated before they become a quaternion, so keys of 0 and 360 degrees make a
    // full turn instead of none.
    const Quat turn = Euler(key);
    return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace

ChannelValue RestValue(Channel channel) {
    return {Vec3(channel == Channel::Scale ? 1 : 0), channel == Channel::Turn ? 1 : 0};
}

ChannelValue Blend(Channel channel, ChannelValue from, ChannelValue to, float fraction) {
    if (fraction >= 1) return to;
    // A quaternion and its negative are the same rotation; flipping the sign takes the shorter way
    // round.
    if (channel == Channel::Turn && glm::dot(from, to) < 0) to = -to;
    return from + (to - from) * fraction;
}

ChannelValue Clip::Track::At(float fraction) const {
    const float place = fraction * static_cast<float>(frames.size() - 1);
    // With 61 frames, a fraction of 0.51 gives place 30.6: frame 30 plus 0.6 of the way to frame
    // 31.
    const auto frame = static_cast<std::size_t>(place);
    if (frame + 1 >= frames.size()) return frames.back();
    return frames[frame] + (frames[frame + 1] - frames[frame]) * (place - static_cast<float>(frame));
}

void Clip::AddTrack(int property, Channel channel, std::span<const Key> keys) {
    Track& track = tracks.emplace_back(Track{property});
    // Half a second makes 60 spans and so 61 frames, as both ends are stored.
    const int spans = static_cast<int>(std::ceil(length * kBakedFramesPerSecond));
    for (int frame = 0; frame <= spans; ++frame) {
        const float time = length * (static_cast<float>(frame) / static_cast<float>(spans));
        track.frames.push_back(ValueOf(channel, Interpolate(keys, time, isLinear)));
    }
}

}  // namespace platform
