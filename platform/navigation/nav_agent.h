#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/tile_baker.h"
#include "platform/scene/roster.h"

namespace platform {

class NavSurface;
class Route;

enum class Avoidance {
    Off,         ///< Walks through other agents.
    Separation,  ///< Keeps its distance, which is all that a horde needs.
    High,        ///< Steers round them.
};

/// Walks its object over the navigation surface. `SetEnabled` switches it: switched on, it takes the ground nearest
/// to its object and has no path; switched off, its operations do nothing. Without a surface it stands still.
class NavAgent final : public Rostered<NavAgent> {
public:
    NavAgent();
    ~NavAgent() override;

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
    /// The ground that it walks on: through gates, or round them as everyone else does.
    NavFilter filter = NavFilter::AroundGates;

    /// From this call on, `HasPath` and `RemainingDistance` describe this destination. One that cannot be reached
    /// gives the nearest point that can. Repeating a destination that has not moved costs next to nothing. When many
    /// agents need new ways in the same frame, some wait for theirs until the next frames, standing or following the
    /// old way, and meanwhile measure the distance as the crow flies.
    void SetDestination(Vec3 point);
    void ResetPath() { destination.reset(); }
    /// True from `SetDestination` until `ResetPath`, also after the agent has arrived.
    bool HasPath() const { return destination.has_value(); }
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// Moves the object at once by `offset`, sliding along the surface's edges.
    void Move(Vec3 offset);

    /// The agents' phase of the frame.
    static void StepAll();

private:
    void WhenDisabled() override;

    /// Catches up with a new or rebuilt surface, and with an object that something else has moved. Answers whether the
    /// agent has ground under it.
    bool Settle();
    /// Leads the route to the destination, and makes the search that that needs now or as soon as there is time.
    void LeadRoute();
    void SearchWhenThereIsTime();
    /// Makes the waiting searches that fit in this step.
    static void SearchWaiting(NavSurface& surface);
    void LeaveGround();
    void LeaveSurface();
    void Steer(float seconds);
    void FollowCrowd(float seconds);
    void PlaceObject();
    /// Adds where it is now to its trail, if it has come far enough since the last point.
    void Retrace();
    void TurnToward(Vec3 direction, float seconds);

    std::optional<Vec3> destination;
    Ref<NavSurface> surface;
    int surfaceVersion = 0;
    std::unique_ptr<Route> route;    ///< Null while the agent has no ground.
    int member = 0;                  ///< Its number in the surface's crowd, while it has ground.
    bool isWaitingToSearch = false;  ///< Listed among its surface's waiting searches.
    Vec3 objectPosition{0};          ///< Where the agent last saw or put its object.
    /// Where it has lately walked since it was last put somewhere, oldest first, with a point for each short stretch:
    /// the side of a new obstacle that it came from.
    std::vector<Vec3> trail;
};

}  // namespace platform
