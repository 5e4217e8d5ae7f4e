#pragma once

#include <span>

#include "platform/scene/component.h"

namespace platform {

/// A box, by its full size.
struct BoxShape {
    Vec3 size{1};
};

struct SphereShape {
    float radius = 0.5f;
};

/// Upright; `height` includes the caps.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2;
};

/// A volume that follows its object's position, rotation and scale. `SetEnabled` switches it.
///
/// When a trigger and another collider begin or cease to overlap, the running components of both objects hear of it.
/// Switching a collider off reports no exit, and switching it on inside a volume reports an entry.
class Collider final : public Component {
public:
    explicit Collider(BoxShape box);
    explicit Collider(SphereShape sphere);
    explicit Collider(CapsuleShape capsule);

    // Set these, and the object's layer, before the collider runs.

    Vec3 center{0};
    bool isTrigger = false;
    /// The layers that a trigger looks for. A pair is reported when either side is a trigger that looks for the other.
    LayerMask detects = LayerMask::All();
    /// Also touches what it passed between two frames; for small, fast spheres.
    bool isSwept = false;
};

/// Lets its object fall while it is neither kinematic nor weightless. Nothing bounces: it stops at height 0.
class RigidBody final : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
};

/// Writes the running colliders on `layers` that touch the sphere into `results`, nearest first and as many as fit,
/// and returns how many it wrote. Allocates nothing.
int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> results);

}  // namespace platform
