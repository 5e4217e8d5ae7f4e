/*
 * Runs a state graph against scene objects. Setters only store parameter values; the frame's
 * Advance then takes transitions, moves the layers on, lays their poses over one another and
 * raises the events that were passed. Bindings and pose share the index of the graph's properties,
 * so Bind must have run before ShowPose.
 */
#include "platform/animation/animator.h"

namespace platform {

Animator::Animator(const AnimatorGraph& graph)
    : graph(graph), parameters(graph.parameters.size()), pose(graph.properties.size()) {
    for (const AnimatorGraph::Layer& layer : graph.layers) layers.emplace_back(graph, layer);
    Restart();
}

void Animator::Bind() {
    if (!bindings.empty()) return;
    for (const AnimatorGraph::Property& property : graph.properties) {
        SceneObject* part = Object().FindDescendant(property.part);
        // A part that is not found still gets an entry, since skipping it would shift the later
        // bindings away from their properties.
        bindings.push_back({part, part != nullptr ? part->LocalPose() : Pose{}, RestValue(property.channel)});
    }
}

std::size_t Animator::IndexOf(int hash) const {
    return std::ranges::find(graph.parameters, hash, &AnimatorGraph::Parameter::hash) - graph.parameters.begin();
}

void Animator::SetTrigger(int hash) {
    SetBool(hash, true);
}

void Animator::SetBool(int hash, bool value) {
    SetFloat(hash, value ? 1 : 0);
}

void Animator::SetInt(int hash, int value) {
    SetFloat(hash, static_cast<float>(value));
}

void Animator::SetFloat(int hash, float value) {
    if (const std::size_t index = IndexOf(hash); index < parameters.size()) parameters[index] = value;
}

bool Animator::GetBool(int hash) const {
    return GetFloat(hash) != 0;
}

int Animator::GetInt(int hash) const {
    return static_cast<int>(GetFloat(hash));
}

float Animator::GetFloat(int hash) const {
    const std::size_t index = IndexOf(hash);
    return index < parameters.size() ? parameters[index] : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) layers[layer].weight = Clamp01(weight);
}

std::string_view Animator::CurrentState(int layer) const {
    return HasLayer(layer) ? layers[layer].CurrentState().name : std::string_view();
}

Event<>& Animator::ClipEvent(std::string_view name) {
    // Asking creates the event, and the map keeps its address steady as others are added.
    return clipEvents[std::string(name)];
}

void Animator::AdvanceAll() {
    ForEachRunning([](Animator& animator) { animator.Advance(); });
}

void Animator::WhenCreated() {
    Bind();
}

void Animator::WhenEnabled() {
    Rostered::WhenEnabled();
    Restart();
    // Shows the default states at once, instead of leaving the old pose up until the next Advance.
    ShowPose();
}

void Animator::WhenDisabled() {
    Rostered::WhenDisabled();
    dueEvents.clear();
}

void Animator::Restart() {
    std::ranges::transform(graph.parameters, parameters.begin(), &AnimatorGraph::Parameter::initial);
    for (LayerPlayback& layer : layers) layer.Restart();
}

void Animator::Advance() {
    // Transitions come first, so a state entered now also advances and is shown in this frame.
    TakeTransitions();
    for (LayerPlayback& layer : layers) layer.Advance(FrameTime() * speed, parameters, dueEvents);
    ShowPose();

    // A handler that deactivates the object empties the list.
    for (std::size_t i = 0; i < dueEvents.size(); ++i) {
        // Looks the name up without adding it, so a cue that nobody has asked for leaves no entry
        // behind.
        if (const auto found = clipEvents.find(dueEvents[i]); found != clipEvents.end()) found->second.Raise();
    }
    dueEvents.clear();
}

void Animator::TakeTransitions() {
    // Every layer sees a trigger before it is cleared.
    for (LayerPlayback& layer : layers) {
        const AnimatorGraph::Transition* taken = layer.Transit(parameters);
        if (taken == nullptr) continue;
        for (const AnimatorGraph::Condition& condition : taken->conditions) {
            // Only triggers named by the transition that was taken are used up; one tested by a
            // transition that failed stays set.
            if (graph.parameters[condition.parameter].isTrigger) usedTriggers.push_back(condition.parameter);
        }
    }
    for (const int trigger : usedTriggers) parameters[trigger] = 0;
    usedTriggers.clear();
}

void Animator::ShowPose() {
    // Starting from rest each frame lets a property that no current clip covers go back to its
    // rest value.
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = RestValue(graph.properties[i].channel);
    for (LayerPlayback& layer : layers) layer.LayOver(pose, parameters);

    for (std::size_t i = 0; i < pose.size(); ++i) {
        Binding& binding = bindings[i];
        const ChannelValue value = pose[i];
        // Compares with what was last written here, not with the object itself, so a pose set from
        // elsewhere stays until the animated value changes.
        if (value == binding.shown || !binding.part) continue;
        binding.shown = value;
        switch (graph.properties[i].channel) {
            case Channel::Move: binding.part->SetLocalPosition(binding.rest.position + Vec3(value)); break;
            case Channel::Scale: binding.part->SetLocalScale(binding.rest.scale * Vec3(value)); break;
            case Channel::Turn:
                // Sampling and blending mix quaternions linearly, which leaves them shorter than
                // unit length, so they are normalized before use.
                binding.part->SetLocalRotation(binding.rest.rotation * glm::normalize(Quat(value.w, Vec3(value))));
                break;
        }
    }
}

}  // namespace platform
