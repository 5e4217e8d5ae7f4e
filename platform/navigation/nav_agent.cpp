#include "platform/navigation/nav_agent.h"

#include <cmath>
#include <utility>

#include "platform/navigation/crowd.h"
#include "platform/navigation/nav_surface.h"
#include "platform/navigation/route.h"

namespace platform {
namespace {

/// An agent brakes for a point this far inside its stopping distance, so that it does get there.
constexpr float kArrivalMargin = 0.05f;
/// Over this last stretch an agent heads straight in; giving way to a bystander would keep it from ever arriving.
constexpr float kFinalApproach = 1;
/// A slower agent is only being jostled, and does not turn.
constexpr float kSlowestTurningSpeed = 0.1f;
/// Agents whose ways survive a rebuild look for better ones in turns, spread over this many frames.
constexpr int kReconsideringFrames = 8;
/// Metres between the points of a trail, and how many it keeps: enough to reach back out of the deepest obstacle.
constexpr float kTrailSpacing = 0.25f;
constexpr std::size_t kTrailLength = 16;

}  // namespace

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vec3 point) {
    if (!IsRunning()) return;
    destination = point;
    if (Settle()) LeadRoute();
}

float NavAgent::RemainingDistance() const {
    if (!destination) return 0;
    // Catching up with a rebuild changes nothing that the caller could have seen before.
    const bool hasGround = const_cast<NavAgent*>(this)->Settle();
    return hasGround && !route->IsSearchDue() ? route->Length() : glm::length(Flat(*destination - Position()));
}

void NavAgent::Move(Vec3 offset) {
    if (!IsRunning() || !Settle()) return;
    route->SlideTo(route->Here().position + Flat(offset));
    surface->crowd->Place(member, route->Here());
    Retrace();
    PlaceObject();
}

void NavAgent::StepAll() {
    const float seconds = FrameTime();
    if (seconds <= 0) return;
    NavSurface* surface = NavSurface::Current();
    if (surface != nullptr) SearchWaiting(*surface);
    ForEachRunning([seconds](NavAgent& agent) {
        if (agent.Settle()) agent.Steer(seconds);
    });
    if (surface == nullptr) return;
    surface->crowd->Step(seconds);
    ForEachRunning([seconds](NavAgent& agent) {
        if (agent.route) agent.FollowCrowd(seconds);
    });
}

void NavAgent::WhenDisabled() {
    Rostered::WhenDisabled();
    ResetPath();
    LeaveSurface();
}

bool NavAgent::Settle() {
    NavSurface* current = NavSurface::Current();
    if (current == nullptr || current != surface) LeaveSurface();
    if (current == nullptr) return false;

    NavMesh& mesh = *current->mesh;
    const bool wasMoved = updatePosition && Position() != objectPosition;
    if (surface && surfaceVersion == mesh.Version() && !wasMoved) return route != nullptr;

    surface = current;
    const int knownVersion = std::exchange(surfaceVersion, mesh.Version());
    if (route) route->SetFilter(filter);
    if (route && !wasMoved && route->TryKeep()) return true;

    // Put somewhere, it has come from nowhere.
    if (wasMoved || !route) trail.clear();
    const auto footing =
        mesh.Footing(route && !wasMoved ? route->Here().position : Position(), filter, {knownVersion, trail});
    if (!footing) {
        LeaveGround();
    } else if (route) {
        route->Reset(*footing);
        current->crowd->Place(member, *footing);
    } else {
        route = std::make_unique<Route>(mesh, *footing);
        route->SetFilter(filter);
        member = current->crowd->Add(*footing);
    }
    objectPosition = Position();
    if (route) Retrace();
    if (route && destination) LeadRoute();
    return route != nullptr;
}

void NavAgent::LeadRoute() {
    if (route->LeadTo(*destination)) SearchWhenThereIsTime();
}

void NavAgent::SearchWhenThereIsTime() {
    if (surface->searchesLeft > 0) {
        --surface->searchesLeft;
        route->SearchNow();
    } else if (!isWaitingToSearch) {
        isWaitingToSearch = true;
        surface->waitingSearches.emplace_back(*this);
    }
}

void NavAgent::SearchWaiting(NavSurface& surface) {
    surface.searchesLeft = NavSurface::kSearchesPerStep;
    auto& waiting = surface.waitingSearches;
    while (!waiting.empty() && surface.searchesLeft > 0) {
        NavAgent* agent = waiting.front();
        waiting.pop_front();
        if (agent == nullptr) continue;
        agent->isWaitingToSearch = false;
        // It may have left the surface, or no longer need the search, since it asked.
        if (agent->surface != &surface || !agent->route || !agent->route->IsSearchDue()) continue;
        --surface.searchesLeft;
        agent->route->SearchNow();
    }
}

void NavAgent::LeaveGround() {
    if (surface && route) surface->crowd->Remove(member);
    route.reset();
}

void NavAgent::LeaveSurface() {
    LeaveGround();
    surface = nullptr;
    isWaitingToSearch = false;
}

void NavAgent::Steer(float seconds) {
    // The route outlives `ResetPath` until here, so setting the same destination again within a frame costs nothing.
    if (!destination) route->Reset(route->Here());
    if ((FrameCount() + member) % kReconsideringFrames == 0 && route->Reconsider()) SearchWhenThereIsTime();

    Intent intent{.acceleration = acceleration, .radius = radius, .filter = filter};
    if (const float gap = route->Length() - stoppingDistance; gap > 0) {
        const float runway = std::min(gap + kArrivalMargin, route->Length());
        // Braking takes half the acceleration. The rest is left for turning, or the agent would orbit its goal.
        intent.speedLimit = std::min({speed, std::sqrt(acceleration * runway), runway / seconds});
        intent.velocity = route->Heading() * intent.speedLimit;
        if (gap > kFinalApproach) intent.avoidance = avoidance;
    }
    surface->crowd->Steer(member, intent);
}

void NavAgent::FollowCrowd(float seconds) {
    Crowd& crowd = *surface->crowd;
    const Vec3 velocity = crowd.VelocityOf(member);
    const Vec3 jostled = crowd.PointOf(member).position;
    const bool givesWay = !holdsItsGround && avoidance != Avoidance::Off;
    route->SlideTo(givesWay ? jostled : route->Here().position + velocity * seconds);
    if (Flat(route->Here().position) != Flat(jostled)) crowd.Place(member, route->Here());

    Retrace();
    PlaceObject();
    if (updateRotation && glm::length(velocity) > kSlowestTurningSpeed) TurnToward(velocity, seconds);
}

void NavAgent::PlaceObject() {
    if (!updatePosition) return;
    if (const Vec3 position = route->Here().position; position != objectPosition) Object().SetPosition(position);
    objectPosition = Position();
}

void NavAgent::Retrace() {
    const Vec3 here = route->Here().position;
    if (!trail.empty() && glm::length(Flat(here - trail.back())) < kTrailSpacing) return;
    if (trail.size() == kTrailLength) trail.erase(trail.begin());
    trail.push_back(here);
}

void NavAgent::TurnToward(Vec3 direction, float seconds) {
    const auto yawOf = [](Vec3 vector) { return glm::degrees(std::atan2(vector.x, vector.z)); };
    const float yaw = yawOf(Object().Forward());
    const float mostTurn = angularSpeed * seconds;
    Object().SetRotation(Yaw(yaw + std::clamp(std::remainder(yawOf(direction) - yaw, 360.0f), -mostTurn, mostTurn)));
}

}  // namespace platform
