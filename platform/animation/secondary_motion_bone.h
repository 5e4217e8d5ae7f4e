#pragma once

#include <optional>

#include "platform/scene/roster.h"

namespace platform {

/// Makes its object sway on a spring as whatever carries it moves. Switched off, it leaves the object at rest.
class SecondaryMotionBone final : public Rostered<SecondaryMotionBone> {
public:
    float stiffness = 120;
    float damping = 9;
    float maxAngle = 40;

    /// Runs after the animators, whose pose it sways about.
    static void AdvanceAll();

private:
    /// A weight on a spring, one unit up the object's y axis.
    struct Sway {
        Vec3 anchor;  ///< Where the weight belongs.
        Vec3 tip;     ///< Where it is.
        Vec3 velocity{0};
        Quat rest = kNoRotation;
        Quat shown = kNoRotation;
    };

    void WhenDisabled() override;
    void ReturnToRest();
    void Advance();

    std::optional<Sway> sway;
};

}  // namespace platform
