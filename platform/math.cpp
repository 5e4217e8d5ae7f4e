/*
 * Builds rotations from angles and directions, and turns poses into matrices, for a left-handed
 * space with y up.
 */
#include "platform/math.h"

#include <cmath>

namespace platform {

namespace {
constexpr float kNegligibleLength = 0.00001f;
}

Vec3 Direction(Vec3 from, Vec3 to) {
    const float distance = glm::distance(from, to);
    return distance > kNegligibleLength ? (to - from) / distance : Vec3(0);
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

Quat LookRotation(Vec3 forward) {
    if (glm::length(forward) <= kNegligibleLength) return kNoRotation;
    const Quat heading = glm::angleAxis(std::atan2(forward.x, forward.z), kUp);
    if (forward.y == 0) return heading;
    // A positive turn about x tips forward downwards, hence the minus. Straight up gives a heading
    // of 0 and a pitch of -90 degrees.
    return heading * glm::angleAxis(std::atan2(-forward.y, glm::length(Flat(forward))), kRight);
}

Quat Nlerp(Quat from, Quat to, float fraction) {
    const float t = Clamp01(fraction);
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative picks the nearer one.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace platform
