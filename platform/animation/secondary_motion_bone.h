#pragma once

#include "platform/scene/roster.h"

namespace platform {

/// Makes its object sway on a spring as whatever carries it moves. Switched off, it leaves the object at rest.
class SecondaryMotionBone final : public Rostered<SecondaryMotionBone> {
public:
    float stiffness = 120;
    float damping = 9;
    float maxAngle = 40;
};

}  // namespace platform
