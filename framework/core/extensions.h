#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "platform/scene/component.h"

/// Small helpers for lists, numbers, vectors and objects.
namespace VelmoraGames::VelmoraExtensions {

/// One draw of the game's generator; an empty list gives a default value and draws nothing.
template <class T>
T GetRandom(const std::vector<T>& list) {
    return list.empty() ? T{} : list[platform::GameRandom().Range(0, static_cast<int>(list.size()))];
}

/// Stops at index 2, so fewer than three entries keep their order. Which level a stored number names rests on that.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 2; --i) {
        std::swap(list[i], list[platform::GameRandom().Range(0, i + 1)]);
    }
}

/// 999, 1.0K, 12.3K, -1.2M: one decimal, cut and never rounded.
std::string LargeIntToString(int value);

/// Sum and difference that stop at the ends of the range instead of overflowing.
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);

/// 100 points of a curve whose control point is `curveHeight` above the middle. The end point is not among them.
std::vector<platform::Vec3> GetQuadraticBezierPoints(platform::Vec3 startpoint, platform::Vec3 endPoint,
                                                     float curveHeight);

/// Counter-clockwise.
platform::Vec2 Rotate(platform::Vec2 v, float degrees);

inline platform::Color ChangeAlpha(platform::Color color, float alpha) {
    return {platform::Vec3(color), alpha};
}

inline platform::Vec2 Xy(platform::Vec3 v) {
    return {v.x, v.y};
}

/// To the world's origin, with no local rotation and a local scale of one.
void ResetTransformation(platform::SceneObject& transform);

template <class T>
T& GetOrAddComponent(platform::SceneObject& object) {
    T* present = object.GetComponent<T>();
    return present != nullptr ? *present : object.Add<T>();
}

}  // namespace VelmoraGames::VelmoraExtensions
