/*
 * Implements number formatting, saturating arithmetic, curve sampling and transform helpers,
 * without state of their own.
 */
#include "framework/core/extensions.h"

#include <cmath>
#include <cstdint>
#include <limits>

using namespace platform;

namespace VelmoraGames::VelmoraExtensions {

namespace {

constexpr std::size_t kDigitsPerGroup = 3;
/// Thousands, millions, billions: an `int` goes no further.
constexpr std::string_view kGroupSuffixes = "KMB";

constexpr int kCurvePointCount = 100;
constexpr float kCurveStep = 0.01f;

// Callers compute in 64 bits, where the sum or difference of two `int` values always fits.
int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

std::string LargeIntToString(int value) {
    // Widened first, because the magnitude of the lowest `int` does not fit an `int`.
    const std::string digits = std::to_string(std::abs(std::int64_t{value}));
    const std::string sign = value < 0 ? "-" : "";
    // The minus one keeps 999 whole: 2 / 3 is 0. For 12345, 4 / 3 cuts one group and keeps two
    // digits, giving 12.3K.
    const std::size_t cutGroups = (digits.size() - 1) / kDigitsPerGroup;
    if (cutGroups == 0) return sign + digits;

    const std::size_t keptDigits = digits.size() - cutGroups * kDigitsPerGroup;
    return sign + digits.substr(0, keptDigits) + '.' + digits[keptDigits] + kGroupSuffixes[cutGroups - 1];
}

int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

std::vector<Vec3> GetQuadraticBezierPoints(Vec3 startpoint, Vec3 endPoint, float curveHeight) {
    const Vec3 control = startpoint + (endPoint - startpoint) * 0.5f + kUp * curveHeight;
    std::vector<Vec3> points(kCurvePointCount);
    float t = 0;
    for (Vec3& point : points) {
        // At t = 0.5 the control point weighs one half, so the curve rises to half of
        // `curveHeight`: a height of 4 lifts the middle by 2.
        point = (1 - t) * (1 - t) * startpoint + 2 * t * (1 - t) * control + t * t * endPoint;
        t += kCurveStep;
    }
    return points;
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

void ResetTransformation(SceneObject& transform) {
    // Comes first, because it would otherwise move the object back to its parent's origin.
    transform.SetLocalPose({});
    transform.SetPosition(Vec3(0));
}

}  // namespace VelmoraGames::VelmoraExtensions
