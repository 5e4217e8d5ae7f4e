#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "platform/animation/layer_playback.h"
#include "platform/scene/roster.h"

namespace platform {

/// The number by which an animator knows the parameter of that name (FNV-1a).
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return static_cast<int>(hash);
}

/// Plays a state graph's clips on the objects below it, found by name. Each time it is enabled it starts afresh, with
/// default states and parameters. A parameter that the graph lacks is ignored, and reads as zero.
class Animator final : public Rostered<Animator> {
public:
    /// The graph outlives the animator.
    explicit Animator(const AnimatorGraph& graph);

    float speed = 1;

    /// Finds the objects to move, and takes their present poses as their rest poses. It happens once: at creation,
    /// unless it is done before, as it must be where objects of the same names are added below.
    void Bind();

    /// A trigger stays set until a transition uses it.
    void SetTrigger(int hash);
    void SetBool(int hash, bool value);
    void SetInt(int hash, int value);
    void SetFloat(int hash, float value);
    bool GetBool(int hash) const;
    int GetInt(int hash) const;
    float GetFloat(int hash) const;
    void SetLayerWeight(int layer, float weight);

    /// The name of the state that a layer is in, or is fading into.
    std::string_view CurrentState(int layer = 0) const;

    /// Raised when a playing clip passes an event of that name.
    Event<>& ClipEvent(std::string_view name);

    /// The animation phase of a frame.
    static void AdvanceAll();

private:
    /// Ties one of the graph's properties to an object, which is touched only when the value changes.
    struct Binding {
        Ref<SceneObject> part;
        Pose rest;
        ChannelValue shown;
    };

    /// Early, so that starting afresh does not undo what other components set as they are enabled.
    static constexpr int kExecutionOrder = -1;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Past the end for a parameter that the graph lacks.
    std::size_t IndexOf(int hash) const;
    bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers); }
    void Restart();
    void Advance();
    void TakeTransitions();
    void ShowPose();

    const AnimatorGraph& graph;
    std::vector<float> parameters;
    std::vector<LayerPlayback> layers;
    std::vector<Binding> bindings;
    std::map<std::string, Event<>, std::less<>> clipEvents;

    // Used within a frame only, and kept so that a frame allocates nothing.
    std::vector<ChannelValue> pose;
    std::vector<int> usedTriggers;
    std::vector<std::string_view> dueEvents;
};

}  // namespace platform
