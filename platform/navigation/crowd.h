#pragma once

#include <memory>
#include <vector>

#include <DetourCrowd.h>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"

namespace platform {

/// What one member of the crowd wants to do in the next step.
struct Intent {
    Vec3 velocity{0};
    /// Holds at once, whatever the acceleration.
    float speedLimit = 0;
    float acceleration = 0;
    float radius = 0;
    Avoidance avoidance = Avoidance::Off;
    NavFilter filter = NavFilter::AroundGates;
};

/// Keeps agents on a surface out of each other's way. It is given velocities, never destinations: Detour's crowd
/// would answer those only frames later. It grows as needed.
class Crowd {
public:
    explicit Crowd(NavMesh& mesh);

    /// Returns the new member's number.
    int Add(NavPoint point);
    void Remove(int member) { crowd->removeAgent(member); }

    /// Puts a member somewhere else; it keeps its velocity.
    void Place(int member, NavPoint point);
    void Steer(int member, const Intent& intent);
    void Step(float seconds);

    NavPoint PointOf(int member) const;
    Vec3 VelocityOf(int member) const;

private:
    void Reserve(int capacity);
    /// Undoes a leap that Detour's move along the surface made in the last step, and moves the member as its velocity
    /// takes it instead; and slows a shove apart from others to `kShoveSpeed`.
    void MendLeap(int member, NavPoint start, float seconds);

    NavMesh& mesh;
    std::unique_ptr<dtCrowd> crowd;
    /// Where each member began the step; no polygon for one that the step may place anew.
    std::vector<NavPoint> starts;
};

}  // namespace platform
