#pragma once

#include "platform/scene/component.h"

namespace platform {

enum class Avoidance {
    Off,         ///< Walks through other agents.
    Separation,  ///< Keeps its distance, which is all that a horde needs.
    High,        ///< Steers round them.
};

/// Walks its object over the navigation surface. `SetEnabled` switches it: switched on, it takes the ground nearest
/// to its object and has no path; switched off, its operations do nothing.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 40;
    float angularSpeed = 720;  ///< Degrees a second, turning to face the way it walks.
    float stoppingDistance = 0;
    float radius = 0.5f;
    Avoidance avoidance = Avoidance::Separation;
    bool updatePosition = true;
    bool updateRotation = true;
    /// Other agents make way for it but never push it; for a character that is steered by hand.
    bool holdsItsGround = false;

    /// From this call on, `HasPath` and `RemainingDistance` describe this destination. One that cannot be reached
    /// gives the nearest point that can. Repeating a destination that has not moved costs next to nothing.
    void SetDestination(Vec3 destination);
    void ResetPath();
    /// True from `SetDestination` until `ResetPath`, also after the agent has arrived.
    bool HasPath() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// Moves the object at once by `offset`, sliding along the surface's edges.
    void Move(Vec3 offset);
};

}  // namespace platform
