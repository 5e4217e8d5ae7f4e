#pragma once

#include <span>
#include <variant>

#include "platform/physics/volume.h"
#include "platform/scene/roster.h"

struct btDbvtNode;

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
class Collider final : public Rostered<Collider> {
public:
    explicit Collider(BoxShape box) : shape(box) {}
    explicit Collider(SphereShape sphere) : shape(sphere) {}
    explicit Collider(CapsuleShape capsule) : shape(capsule) {}

    // Set these, and the object's layer, before the collider runs.

    Vec3 center{0};
    bool isTrigger = false;
    /// The layers that a trigger looks for. A pair is reported when either side is a trigger that looks for the other.
    LayerMask detects = LayerMask::All();
    /// Also touches what it passed between two frames, starting where it was switched on; for small, fast spheres.
    bool isSwept = false;

    Volume WorldVolume() const;

private:
    friend class PhysicsWorld;

    /// What the physics world knows of a running collider.
    struct Body {
        std::uint64_t id = 0;  ///< New each time the collider starts running, and 0 while it does not.
        btDbvtNode* leaf = nullptr;
        Layer layer;
        Volume volume;  ///< At the last step; for a swept collider, its whole way.
        Vec3 sweepStart{0};
        Vec3 sweepEnd{0};
        bool hasChanged = false;  ///< In the last step.
    };

    void WhenEnabled() override;
    void WhenDisabled() override;

    std::variant<BoxShape, SphereShape, CapsuleShape> shape;
    Body body;
};

/// Lets its object fall while it is neither kinematic nor weightless. Nothing bounces: it stops at height 0.
class RigidBody final : public Rostered<RigidBody> {
public:
    bool isKinematic = false;
    bool useGravity = true;

private:
    friend class PhysicsWorld;

    void WhenEnabled() override;
    void Fall(float seconds);

    float fallSpeed = 0;
};

/// Writes the running colliders on `layers` that touch the sphere into `results`, nearest first and as many as fit,
/// and returns how many it wrote. Allocates nothing.
int OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> results);

}  // namespace platform
