#include "platform/navigation/crowd.h"

#include <algorithm>
#include <new>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

#include "platform/library_time.h"
#include "platform/navigation/surface_move.h"

namespace platform {
namespace {

constexpr int kFirstCapacity = 128;
/// Sizes the cells in which neighbours are looked up; larger members work too.
constexpr float kUsualRadius = 0.5f;
constexpr float kMemberHeight = 2;
/// How far beyond its own radius a member notices the centres of others.
constexpr float kSeparationRange = 1.4f;
constexpr float kSteeringRange = 3;
constexpr float kSeparationWeight = 2;
/// In company everyone bears slightly right, or two who meet exactly head-on would push each other for ever.
constexpr float kVeerDegrees = 2;
/// Seconds that a steering member looks ahead. Detour's default makes it creep wherever a wall is near.
constexpr float kSteeringHorizon = 0.6f;
/// How far Detour's crowd may push a member apart from others in a step, in their two radii: four rounds, in each of
/// which it moves by at most 0.35 of its deepest overlap (half the overlap, damped by 0.7).
constexpr float kFarthestPush = 4 * 0.35f;
/// Metres a second at which the crowd may shove a member apart from others, beyond its own velocity. Detour's rounds
/// would fling one that others have pressed deep into a large member out by its whole depth in one step; at this pace
/// it is seen to step out, not to leap.
constexpr float kShoveSpeed = 3;

}  // namespace

Crowd::Crowd(NavMesh& mesh) : mesh(mesh) {
    Reserve(kFirstCapacity);
}

void Crowd::Reserve(int capacity) {
    const auto old = std::exchange(crowd, std::make_unique<dtCrowd>());
    if (!crowd->init(capacity, kUsualRadius, &mesh.Detour())) throw std::bad_alloc();
    dtObstacleAvoidanceParams steering = *crowd->getObstacleAvoidanceParams(0);
    steering.horizTime = kSteeringHorizon;
    crowd->setObstacleAvoidanceParams(0, &steering);
    static_assert(kNavFilterCount <= DT_CROWD_MAX_QUERY_FILTER_TYPE);
    for (int filter = 0; filter < kNavFilterCount; ++filter) {
        *crowd->getEditableFilter(filter) = mesh.Ground(static_cast<NavFilter>(filter));
    }

    for (int member = 0; old && old->getAgent(member)->active; ++member) {
        const dtCrowdAgent& was = *old->getAgent(member);
        crowd->addAgent(was.npos, &was.params);
        Place(member, {was.corridor.getFirstPoly(), glm::make_vec3(was.npos)});
        std::copy_n(was.vel, 3, crowd->getEditableAgent(member)->vel);
        crowd->requestMoveVelocity(member, was.targetPos);
    }
}

int Crowd::Add(NavPoint point) {
    const dtCrowdAgentParams params{.radius = kUsualRadius, .height = kMemberHeight};
    const int member = crowd->addAgent(glm::value_ptr(point.position), &params);
    Place(member, point);
    Steer(member, {.radius = kUsualRadius});
    // Detour gives out the lowest free number, so the members now have no gaps and keep their numbers as they move
    // over. Growing when half full leaves room in the neighbour grid for large members.
    if (member == crowd->getAgentCount() / 2) Reserve(2 * crowd->getAgentCount());
    return member;
}

void Crowd::Place(int member, NavPoint point) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(member);
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    std::copy_n(glm::value_ptr(point.position), 3, agent.npos);
    agent.corridor.reset(point.polygon, agent.npos);
    agent.boundary.reset();
}

void Crowd::Steer(int member, const Intent& intent) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(member);
    const float speed = glm::length(VelocityOf(member));
    if (speed > intent.speedLimit) {
        for (float& component : agent.vel) component *= intent.speedLimit / speed;
    }

    const bool steers = intent.avoidance == Avoidance::High;
    dtCrowdAgentParams& params = agent.params;
    params.radius = intent.radius;
    params.maxSpeed = intent.speedLimit;
    params.maxAcceleration = intent.acceleration;
    params.collisionQueryRange = intent.radius + (steers ? kSteeringRange : kSeparationRange);
    params.separationWeight = kSeparationWeight;
    params.queryFilterType = static_cast<unsigned char>(intent.filter);
    params.updateFlags = 0;
    if (intent.avoidance == Avoidance::Separation) params.updateFlags = DT_CROWD_SEPARATION;
    if (steers && agent.nneis > 0) params.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE;

    const bool veers = intent.avoidance == Avoidance::Separation && agent.nneis > 0;
    const Vec3 velocity = veers ? Yaw(kVeerDegrees) * intent.velocity : intent.velocity;
    crowd->requestMoveVelocity(member, glm::value_ptr(velocity));
}

void Crowd::Step(float seconds) {
    const LibraryScope timed;
    starts.resize(crowd->getAgentCount());
    for (int member = 0; member < crowd->getAgentCount(); ++member) {
        const dtCrowdAgent& agent = *crowd->getAgent(member);
        if (!agent.active) continue;
        starts[member] = PointOf(member);
        // Detour puts one whose polygon has gone anew, as it should.
        if (!mesh.Query().isValidPolyRef(agent.corridor.getFirstPoly(), crowd->getFilter(agent.params.queryFilterType)))
            starts[member].polygon = 0;
    }
    crowd->update(seconds, nullptr);
    for (int member = 0; member < crowd->getAgentCount(); ++member) {
        if (crowd->getAgent(member)->active && starts[member].polygon != 0) MendLeap(member, starts[member], seconds);
    }
}

void Crowd::MendLeap(int member, NavPoint start, float seconds) {
    dtCrowdAgent& agent = *crowd->getEditableAgent(member);
    float largestNeighbour = 0;
    for (int i = 0; i < agent.nneis; ++i) {
        largestNeighbour = std::max(largestNeighbour, crowd->getAgent(agent.neis[i].idx)->params.radius);
    }
    const float push = agent.nneis > 0 ? kFarthestPush * (agent.params.radius + largestNeighbour) : 0;
    // Where its velocity takes it before any push; the push moves the true target by at most `push`.
    const Vec3 target = start.position + VelocityOf(member) * seconds;
    const Vec3 result = PointOf(member).position;
    Vec3 aim = target;
    if (IsSoundMove(start.position, target, result, 2 * push)) {
        const float mostShove = kShoveSpeed * seconds;
        const Vec3 shove = Flat(result - target);
        // A wall that stops it shortens the step, and is no shove.
        if (glm::length(Flat(result - start.position)) <= glm::length(Flat(target - start.position)) + mostShove)
            return;
        aim = target + shove * (mostShove / glm::length(shove));
    }

    Place(member, start);
    MoveAlongSurface(agent.corridor, aim, mesh.Query(), *crowd->getFilter(agent.params.queryFilterType));
    std::copy_n(agent.corridor.getPos(), 3, agent.npos);
}

NavPoint Crowd::PointOf(int member) const {
    const dtCrowdAgent& agent = *crowd->getAgent(member);
    return {agent.corridor.getFirstPoly(), glm::make_vec3(agent.npos)};
}

Vec3 Crowd::VelocityOf(int member) const {
    return glm::make_vec3(crowd->getAgent(member)->vel);
}

}  // namespace platform
