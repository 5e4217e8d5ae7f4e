#pragma once

#include "platform/scene/component.h"

/// Turns `object` toward `rotation` by the fraction `rate` × the frame's time.
inline void TurnToward(platform::SceneObject& object, platform::Quat rotation, float rate) {
    object.SetRotation(platform::Nlerp(object.Rotation(), rotation, rate * platform::FrameTime()));
}

/// Turns `object` toward a point without tilting it.
inline void FacePoint(platform::SceneObject& object, platform::Vec3 point, float rate) {
    TurnToward(object, platform::LookRotation(platform::Flat(platform::Direction(object.Position(), point))), rate);
}
