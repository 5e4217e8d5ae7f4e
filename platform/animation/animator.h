#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/roster.h"

namespace platform {

struct AnimatorGraph;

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
};

}  // namespace platform
