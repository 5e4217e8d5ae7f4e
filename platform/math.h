#pragma once

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue (as a screen shows them) and opacity, each from 0 to 1.
using Color = glm::vec4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline const Color kWhite{1, 1, 1, 1};
inline const Color kRed{1, 0, 0, 1};
inline const Color kGreen{0, 1, 0, 1};

/// The colour written as 0xRRGGBB.
inline Color Rgb(unsigned hex, float alpha = 1) {
    return {Vec3((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF) / 255.0f, alpha};
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `vector` without its vertical part.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// The unit vector from one point to another, or zero when they all but coincide.
Vec3 Direction(Vec3 from, Vec3 to);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);

/// Turns about the vertical axis, clockwise when seen from above.
Quat Yaw(float degrees);

/// The rotation that looks along `forward` with the world's up; no rotation for the zero vector.
Quat LookRotation(Vec3 forward);

/// Normalized interpolation the short way round; `fraction` is clamped to [0, 1].
Quat Nlerp(Quat from, Quat to, float fraction);

/// A position, a rotation and a scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    Mat4 Matrix() const;

    /// `local` as seen from outside this pose. Scales multiply axis by axis, so nothing is ever sheared.
    Pose operator*(const Pose& local) const {
        return {Apply(local.position), rotation * local.rotation, scale * local.scale};
    }
    bool operator==(const Pose&) const = default;
};

}  // namespace platform
