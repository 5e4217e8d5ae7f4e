#pragma once

#include "content/json.h"
#include "platform/graphics/model.h"

namespace content {

/// One number for all three axes, or three.
platform::Vec3 ReadSize(const Json& json);

/// `at` and `turn`, which may both be left out.
platform::Pose ReadPlace(const Json& json);

/// What a model's shapes and an effect's particles share: the primitive with its size, its place, and `glow`.
platform::Shape ReadPrimitive(const Json& json);

}  // namespace content
