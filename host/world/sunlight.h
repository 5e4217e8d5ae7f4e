#pragma once

#include "platform/math.h"

/// The one light.
namespace host {

inline const platform::Vec3 kSunDirection = glm::normalize(platform::Vec3(-0.7f, -1, 0.22f));
inline const platform::Color kSunColor = platform::Rgb(0xFFF1D6);
/// What is left of a colour in shadow.
inline const platform::Color kShadeColor = platform::Rgb(0xA9B4E0);

}  // namespace host
