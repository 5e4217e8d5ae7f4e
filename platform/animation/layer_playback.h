#pragma once

#include <span>
#include <string_view>

#include "platform/animation/animator_graph.h"

namespace platform {

/// How far one layer of an animator has come: its state, the time in that state, and the fade into it.
class LayerPlayback {
public:
    /// The values of the graph's parameters.
    using Parameters = std::span<const float>;

    LayerPlayback(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer);

    float weight = 1;

    void Restart();
    /// Takes the first transition that holds, if any, and returns it.
    const AnimatorGraph::Transition* Transit(Parameters parameters);
    /// Adds the events that the clip passes to `events`.
    void Advance(float seconds, Parameters parameters, std::vector<std::string_view>& events);
    /// Lays this layer over `pose`, which has a value for each of the graph's properties.
    void LayOver(std::span<ChannelValue> pose, Parameters parameters);

    const AnimatorGraph::State& CurrentState() const { return *state; }

private:
    /// What a layer says of a property, and how much say it takes from the layers before it.
    struct Sample {
        ChannelValue value{0};
        float coverage = 0;
    };

    static Sample Mixed(Channel channel, const Sample& from, const Sample& to, float fraction);

    void Enter(int stateIndex, float fade);
    float MixWeight(Parameters parameters) const;
    void CollectEvents(const Clip& clip, double from, std::vector<std::string_view>& events) const;
    void SampleClip(const Clip& clip, std::vector<Sample>& samples) const;

    const AnimatorGraph* graph;
    const AnimatorGraph::Layer* layer;
    const AnimatorGraph::State* state = nullptr;
    double progress = 0;  ///< In clip lengths; it goes on counting in a loop, and falls when played backward.
    double played = 0;    ///< The same, whichever way it ran.
    bool hasJustEntered = true;
    float fadeTime = 0;
    float fadeTimeLeft = 0;

    std::vector<Sample> shown;
    /// A fade starts from whatever was shown, so one that interrupts another never jumps.
    std::vector<Sample> fadingOut;
    std::vector<Sample> mixedIn;
};

}  // namespace platform
