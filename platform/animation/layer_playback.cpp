/*
 * Plays one layer's current state and blends it over the layers before it. Transit may enter a new
 * state, Advance moves its progress and gathers cue events, and LayOver samples the clips and
 * writes the result into the pose. LayOver also leaves its samples in `shown`, which Enter copies
 * as the start of the next fade, so the calls depend on one another from frame to frame.
 */
#include "platform/animation/layer_playback.h"

#include <cmath>

namespace platform {

namespace {

bool Holds(const AnimatorGraph::Condition& condition, float value) {
    using enum AnimatorGraph::Condition::Test;
    switch (condition.test) {
        case Equal: return value == condition.value;
        case NotEqual: return value != condition.value;
        case Greater: return value > condition.value;
        case Less: return value < condition.value;
    }
    return false;
}

}  // namespace

LayerPlayback::LayerPlayback(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer)
    : graph(&graph), layer(&layer), shown(graph.properties.size()), fadingOut(shown), mixedIn(shown) {
    Restart();
}

void LayerPlayback::Restart() {
    weight = layer->weight;
    Enter(0, 0);
}

void LayerPlayback::Enter(int stateIndex, float fade) {
    state = &layer->states[stateIndex];
    progress = played = 0;
    hasJustEntered = true;
    fadeTime = fadeTimeLeft = fade;
    // Must be copied before LayOver refills `shown`. With a fade of zero the copy is not used.
    fadingOut = shown;
}

const AnimatorGraph::Transition* LayerPlayback::Transit(Parameters parameters) {
    const auto holds = [&](const AnimatorGraph::Condition& each) { return Holds(each, parameters[each.parameter]); };
    for (const AnimatorGraph::Transition& transition : state->transitions) {
        // A state without a clip never gains `played`, so its exit time is not asked for. A
        // transition with no conditions holds as soon as the exit time is reached.
        if ((state->clip && played < transition.exit) || !std::ranges::all_of(transition.conditions, holds)) continue;
        Enter(transition.to, transition.fade);
        return &transition;
    }
    return nullptr;
}

float LayerPlayback::MixWeight(Parameters parameters) const {
    return state->mix ? Clamp01(parameters[state->mix->parameter]) : 0;
}

void LayerPlayback::Advance(float seconds, Parameters parameters, std::vector<std::string_view>& events) {
    // Comes before the return below, so that a state without a clip still fades in.
    fadeTimeLeft = std::max(0.0f, fadeTimeLeft - std::abs(seconds));
    if (!state->clip) return;

    const Clip& first = graph->clips[*state->clip];
    const Clip& second = state->mix ? graph->clips[state->mix->clip] : first;
    const float mix = MixWeight(parameters);
    // Cues come from one clip only, since both run in step and would otherwise each raise their
    // own.
    const Clip& leading = mix > 0.5f ? second : first;
    const float speed = state->speed * (state->speedParameter ? parameters[*state->speedParameter] : 1);
    // Both clips share one progress, at a length blended between them: lengths 1 and 0.5 mixed
    // evenly last 0.75 seconds, so 0.03 seconds at speed 1 is a step of 0.04.
    const double step = seconds * speed / std::lerp(first.length, second.length, mix);

    const double from = progress;
    progress = leading.loops ? progress + step : std::clamp(progress + step, 0.0, 1.0);
    // Goes on growing after a clip that does not loop has stopped at its end, so an exit above 1
    // can still be reached.
    played += std::abs(step);
    if (!leading.cues.empty()) CollectEvents(leading, from, events);
    hasJustEntered = false;
}

void LayerPlayback::CollectEvents(const Clip& clip, double from, std::vector<std::string_view>& events) const {
    for (const Clip::Cue& cue : clip.cues) {
        // A cue at time zero lies on the starting point, which the test below leaves out, so it is
        // raised here on entry.
        if (hasJustEntered && cue.time == 0) events.push_back(cue.event);
    }

    // A moment counts in the step that arrives at it, never in the one that leaves it.
    const bool isForward = progress >= from;
    // The extra pass is for a cue at the very end of the clip: played backward onto exactly 1, its
    // moment of 1 belongs to pass 0, not pass 1.
    const int firstPass = clip.loops ? static_cast<int>(std::floor(std::min(from, progress))) - 1 : 0;
    const int lastPass = clip.loops ? static_cast<int>(std::floor(std::max(from, progress))) : 0;
    const auto firstPassed = std::ssize(events);
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const Clip::Cue& cue : clip.cues) {
            const double moment = pass + static_cast<double>(cue.time / clip.length);
            const bool isPassed = isForward ? from < moment && moment <= progress : progress <= moment && moment < from;
            if (isPassed) events.push_back(cue.event);
        }
    }
    // Backward play meets later cues first. Only the events found in this loop are reversed; those
    // already in the list keep their order.
    if (!isForward) std::reverse(events.begin() + firstPassed, events.end());
}

void LayerPlayback::SampleClip(const Clip& clip, std::vector<Sample>& samples) const {
    // A loop keeps the part above the whole number, also when negative: 2.25 gives 0.25, and -0.25
    // gives 0.75.
    const float fraction = Clamp01(static_cast<float>(clip.loops ? progress - std::floor(progress) : progress));
    for (const Clip::Track& track : clip.tracks) samples[track.property] = {track.At(fraction), 1};
}

LayerPlayback::Sample LayerPlayback::Mixed(Channel channel, const Sample& from, const Sample& to, float fraction) {
    const float incoming = to.coverage * fraction;
    const float coverage = from.coverage * (1 - fraction) + incoming;
    // Each side counts by its coverage. If only `to` has the track, a fraction of 0.25 gives its
    // value unmixed at coverage 0.25, so the empty side's zeros never pull on it.
    return {incoming > 0 ? Blend(channel, from.value, to.value, incoming / coverage) : from.value, coverage};
}

void LayerPlayback::LayOver(std::span<ChannelValue> pose, Parameters parameters) {
    const float mix = MixWeight(parameters);
    const bool isMixing = mix > 0 && mix < 1;
    std::ranges::fill(shown, Sample{});
    // At a weight of exactly 0 or 1 one clip is enough, and the second sampling is skipped.
    if (state->clip) SampleClip(graph->clips[mix < 1 ? *state->clip : state->mix->clip], shown);
    if (isMixing) {
        std::ranges::fill(mixedIn, Sample{});
        SampleClip(graph->clips[state->mix->clip], mixedIn);
    }

    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Channel channel = graph->properties[i].channel;
        Sample& sample = shown[i];
        if (isMixing) sample = Mixed(channel, sample, mixedIn[i], mix);
        // Time left implies a fade time above zero, so the division holds. With 0.025 of 0.1
        // seconds left, the new state weighs 0.75.
        if (fadeTimeLeft > 0) sample = Mixed(channel, fadingOut[i], sample, 1 - fadeTimeLeft / fadeTime);
        if (sample.coverage > 0) pose[i] = Blend(channel, pose[i], sample.value, sample.coverage * weight);
    }
}

}  // namespace platform
