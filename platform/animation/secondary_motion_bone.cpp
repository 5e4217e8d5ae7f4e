#include "platform/animation/secondary_motion_bone.h"

#include <cmath>

namespace platform {

namespace {

/// Seconds; a stiff spring blows up in longer steps.
constexpr float kLongestStep = 1.0f / 120;

}  // namespace

void SecondaryMotionBone::AdvanceAll() {
    ForEachRunning([](SecondaryMotionBone& bone) { bone.Advance(); });
}

void SecondaryMotionBone::WhenDisabled() {
    Rostered::WhenDisabled();
    ReturnToRest();
    sway.reset();
}

void SecondaryMotionBone::ReturnToRest() {
    // Any other rotation has been set since, by a clip for instance, and is the new rest.
    if (sway && Object().LocalRotation() == sway->shown) Object().SetLocalRotation(sway->rest);
}

void SecondaryMotionBone::Advance() {
    ReturnToRest();
    const Vec3 axis = Object().Rotation() * kUp;
    const Vec3 anchor = Position() + axis;
    if (!sway) sway = Sway{.anchor = anchor, .tip = anchor};

    const int steps = static_cast<int>(std::ceil(FrameTime() / kLongestStep));
    for (int step = 1; step <= steps; ++step) {
        const float seconds = FrameTime() / static_cast<float>(steps);
        const Vec3 goal = glm::mix(sway->anchor, anchor, static_cast<float>(step) / static_cast<float>(steps));
        sway->velocity += ((goal - sway->tip) * stiffness - sway->velocity * damping) * seconds;
        sway->tip += sway->velocity * seconds;
    }
    sway->anchor = anchor;

    // The tip lags by no more than the bone's length, so that a leap across the map does not set it spinning.
    if (glm::distance(sway->tip, anchor) > 1) {
        sway->tip = anchor + Direction(anchor, sway->tip);
        sway->velocity = Vec3(0);
    }

    sway->rest = Object().LocalRotation();
    const Vec3 lean = glm::cross(axis, sway->tip - anchor);
    const float angle = std::min(glm::length(lean), glm::radians(maxAngle));
    Object().SetRotation(glm::angleAxis(angle, Direction(Vec3(0), lean)) * Object().Rotation());
    sway->shown = Object().LocalRotation();
}

}  // namespace platform
